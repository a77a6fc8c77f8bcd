// An HTTP server on 127.0.0.1 that answers from Qt's event loop, so it needs an application object.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/json_tree_file.h"

class QTcpServer;

namespace bingo::testing {

struct HttpRequest {
  std::string method;
  // With its query, as sent.
  std::string target;
  std::string body;
};

struct HttpAnswer {
  // 0 never answers.
  int status = 200;
  std::string body;
  // Each line ends with "\r\n".
  std::string headers;
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url(std::string_view target = {}) const;
  // What a database that speaks the REST protocol answers from `tree`.
  HttpAnswer AsDatabase(const HttpRequest& request);

  // AsDatabase until replaced.
  std::function<HttpAnswer(const HttpRequest&)> answer;
  std::vector<HttpRequest> requests;
  JsonTreeFile tree{":memory:"};

 private:
  void Accept();

  std::unique_ptr<QTcpServer> server_;
};

}  // namespace bingo::testing
