// HTTP requests that never block a frame, each with a time-out and a size limit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace bingo::inline platform {

struct WebRequest {
  std::string method = "GET";
  std::string url;
  // Sent as JSON.
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeout = 10;
  std::size_t sizeLimit = 8 << 20;
  bool followRedirects = true;
};

struct WebResponse {
  // 0 when no answer came.
  int status = 0;
  std::string body;
  // Names in lower case.
  std::vector<std::pair<std::string, std::string>> headers;
  // Empty on success. It never holds the address, which may carry a secret.
  std::string error;
  bool timedOut = false;

  // Empty when the answer has none; `name` in lower case.
  std::string Header(std::string_view name) const;
};

// An absolute http or https address.
bool IsWebAddress(std::string_view url);

// Certificates are checked against the system's. Destroying the client drops its requests unanswered.
class WebClient {
 public:
  WebClient();
  ~WebClient();

  static bool SupportsTls();

  // `done` runs once, from Qt's event loop and so between frames: hand results on with MainThread::Post.
  void Send(const WebRequest& request, std::function<void(const WebResponse&)> done);
  // Runs the event loop until `finished` holds, for at most that many seconds.
  static void WaitUntil(const std::function<bool()>& finished, double seconds);

 private:
  std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace bingo::inline platform
