// Pictures from outside the game, such as a friend's portrait.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/service.h"

namespace bingo::inline platform {

struct DownloadedPicture {
  // What Node::SetPicture takes; empty after an error.
  std::string picture = {};
  std::string error = {};
};

class PictureDownloads {
 public:
  virtual ~PictureDownloads() = default;

  // Only over http or https, or from the test network, and within a size limit. Answers on a later frame.
  virtual void Download(std::string_view url, std::function<void(const DownloadedPicture&)> done) = 0;
};

}  // namespace bingo::inline platform
