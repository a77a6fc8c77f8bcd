// Downloads pictures and hands them to the running engine.
#pragma once

#include <functional>

#include "platform/net/web_client.h"
#include "platform/services/picture_downloads.h"

namespace bingo::inline platform {

class WebPictureDownloads : public PictureDownloads {
 public:
  // The built-in picture that an address of a test service stands for; empty for any other address.
  using BuiltInLookup = std::function<std::string(std::string_view url)>;

  explicit WebPictureDownloads(BuiltInLookup builtIn) : builtIn_(std::move(builtIn)) {}

  void Download(std::string_view url, std::function<void(const DownloadedPicture&)> done) override;

 private:
  BuiltInLookup builtIn_;
  WebClient web_;
};

}  // namespace bingo::inline platform
