/*
 * Resolves an address to a picture name, trying the built-in lookup before the network. A
 * downloaded body is registered with Resources under a name derived from its address, and the
 * caller gets that name or an error.
 */
#include "platform/net/web_picture_downloads.h"

#include <fmt/core.h>

#include "platform/engine/main_thread.h"
#include "platform/engine/resources.h"

namespace bingo::inline platform {
namespace {

constexpr std::size_t kLargestDownload = 1 << 20;

DownloadedPicture Keep(const std::string& picture, const WebResponse& response) {
  if (!response.error.empty()) return {.error = response.error};
  if (!Resources::AddPicture(picture, response.body)) return {.error = "not a usable picture"};
  return {.picture = picture};
}

}  // namespace

void WebPictureDownloads::Download(std::string_view url, std::function<void(const DownloadedPicture&)> done) {
  if (const std::string picture = builtIn_(url); !picture.empty()) {
    return MainThread::Post([done, picture] { done({.picture = picture}); });
  }
  // The same address gives the same name throughout a run, as 16 hexadecimal digits.
  const std::string picture = fmt::format("Downloads/{:016x}", std::hash<std::string_view>()(url));
  web_.Send({.url = std::string(url), .sizeLimit = kLargestDownload},
            [done, picture](const WebResponse& response) {
              // Keep runs inside the posted call, so the picture is added there and not in the
              // network callback.
              MainThread::Post([done, picture, response] { done(Keep(picture, response)); });
            });
}

}  // namespace bingo::inline platform
