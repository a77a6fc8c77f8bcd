/*
 * Tests the connectivity check and the picture downloads against a loopback server instead of the
 * real network. A case first sets the server's answer, then starts a request with a callback that
 * stores its result, and reads that result only after Wait has let the event loop run.
 */
#include "platform/net/web_connectivity.h"
#include "platform/net/web_picture_downloads.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace bingo::testing {
namespace {

using namespace std::string_literals;

// The s suffix matters: the data holds zero bytes, and a plain C string would end at the first
// one.
const std::string kOnePixelPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\x68\x00\x00\x00"
    "\x82\x00\x81\x77\xcd\x72\xb6\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

using Web = EngineTest;

TEST_F(Web, ProbeAndCheckTellTheStatesOfANetworkApart) {
  Open();
  LoopbackServer server;
  WebConnectivity connectivity(server.Url("/page"), server.Url("/empty"));
  const struct {
    HttpAnswer answer;
    bool online;
    NetStatus status;
  } cases[] = {
      {{204}, true, NetStatus::Connected},
      {{200, "a login page"}, true, NetStatus::WalledGarden},
      {{302, "", "Location: /elsewhere\r\n"}, true, NetStatus::WalledGarden},
      {{503}, false, NetStatus::WalledGarden},
      {{0}, false, NetStatus::NoDnsConnection},
  };
  for (const auto& [answer, online, status] : cases) {
    SCOPED_TRACE(answer.status);
    // The redirect target answers 204 like a connected network, so a check that followed the 302
    // would report Connected and fail the case.
    server.answer = [answer = answer](const HttpRequest& request) {
      return request.target == "/elsewhere" ? HttpAnswer{204} : answer;
    };
    // Status 0 is the case that must time out, so it gets a short limit.
    const double timeout = answer.status == 0 ? 0.2 : 20;
    std::optional<bool> probed;
    std::optional<CheckResult> checked;
    connectivity.Probe(timeout, [&](bool result) { probed = result; });
    connectivity.Check(timeout, [&](CheckResult result) { checked = result; });
    Wait();
    // An empty optional equals neither true nor false, so a callback that never ran fails here
    // too.
    EXPECT_EQ(probed, online);
    EXPECT_EQ(checked.value().status, status);
    EXPECT_EQ(checked.value().timedOut, answer.status == 0);
  }
}

TEST_F(Web, PicturesComeOnlyFromTheWebAndWithinTheLimit) {
  const Node icon = Open(R"(Picture { objectName: "Icon" })").Find("Icon");
  LoopbackServer server;
  server.answer = [](const HttpRequest& request) -> HttpAnswer {
    // The same picture with 2 MiB of zeros behind it, so its size is what sets it apart from the
    // accepted one.
    if (request.target == "/huge") return {200, kOnePixelPng + std::string(2 << 20, 0)};
    if (request.target == "/svg") return {200, R"(<svg width="9" height="9"/>)"};
    if (request.target == "/away") return {302, "", "Location: file:///etc/hostname\r\n"};
    return {200, kOnePixelPng};
  };
  WebPictureDownloads downloads([](std::string_view) { return ""; });
  const auto download = [&](const std::string& url) {
    DownloadedPicture result;
    downloads.Download(url, [&result](const DownloadedPicture& picture) { result = picture; });
    Wait();
    return result;
  };

  icon.SetPicture(download(server.Url("/portrait")).picture);
  EXPECT_EQ(icon.Size(), (Vec2{1, 1}));
  for (const std::string& url :
       {server.Url("/huge"), server.Url("/svg"), server.Url("/away"), "file:///etc/hostname"s, ""s}) {
    // A default result would have an empty error as well, so a callback that never came is not
    // mistaken for a refusal.
    const DownloadedPicture refused = download(url);
    EXPECT_EQ(refused.picture, "") << url;
    EXPECT_NE(refused.error, "") << url;
  }
}

}  // namespace
}  // namespace bingo::testing
