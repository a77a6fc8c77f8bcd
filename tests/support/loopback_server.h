// An HTTP server on 127.0.0.1 that answers from Qt's event loop, so it needs an application object.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/json_tree_file.h"

class QTcpServer;
class QTcpSocket;

namespace bingo::testing {

struct HttpRequest {
  std::string method;
  // With its query, as sent.
  std::string target;
  std::string body;
  // Names in lower case.
  std::vector<std::pair<std::string, std::string>> headers;

  std::string Header(std::string_view name) const;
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
  // What a database that speaks the REST protocol answers from `tree`: with an ETag when a read asks for
  // one, and 412 to a write whose if-match no longer holds, unless `plainOnly`.
  HttpAnswer AsDatabase(const HttpRequest& request);
  static std::string TagOf(std::string_view node);

  // Answers what it holds, in the order it came, as `answer` would now: a held read sees the writes that
  // arrived after it, as on a server that answers out of order.
  void Release();

  // AsDatabase until replaced.
  std::function<HttpAnswer(const HttpRequest&)> answer;
  // Requests for which this holds wait unanswered until Release.
  std::function<bool(const HttpRequest&)> hold;
  std::vector<HttpRequest> requests;
  JsonTreeFile tree{":memory:"};
  // As a server that answers a conditional request as a plain one.
  bool plainOnly = false;
  // As the hosted service, which keeps every number as a double and answers it as JavaScript prints it:
  // 639342501900297238 comes back as 639342501900297200, and 1.0 as 1.
  bool numbersAsDoubles = false;

 private:
  struct Held {
    QPointer<QTcpSocket> socket;
    HttpRequest request;
  };

  void Accept();
  void Reply(QTcpSocket& socket, const HttpRequest& request);
  // The JSON text as this server holds it.
  std::string AsHeld(std::string_view json) const;

  std::unique_ptr<QTcpServer> server_;
  std::vector<Held> held_;
};

}  // namespace bingo::testing
