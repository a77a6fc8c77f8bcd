/*
 * Serves HTTP on a local port for tests. Accept gathers what a connection sends until ParseRequest
 * finds it complete, then records the request and either parks it for Release or passes it to
 * Reply. Reply sends what the replaceable answer function returns, which by default is AsDatabase,
 * a JSON tree with ETags and conditional writes. It all runs on Qt signals, so requests are served
 * while the event loop turns.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

namespace bingo::testing {
namespace {

// None until all of it has arrived.
std::optional<HttpRequest> ParseRequest(const QByteArray& received) {
  const qsizetype headEnd = received.indexOf("\r\n\r\n");
  if (headEnd < 0) return std::nullopt;
  const QRegularExpression lengthLine("content-length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
  const QByteArray body = received.mid(headEnd + 4);
  // Without a length line the capture is empty and reads as 0, so the request is complete as soon
  // as its head is.
  if (body.size() < lengthLine.match(received.left(headEnd)).captured(1).toInt()) return std::nullopt;
  const QByteArrayList lines = received.left(headEnd).split('\n');
  // value() gives an empty array past the end, so a malformed first line yields empty fields
  // instead of an out-of-range access.
  const QByteArrayList words = lines.value(0).split(' ');
  HttpRequest request{words.value(0).toStdString(), words.value(1).toStdString(), body.toStdString()};
  for (const QByteArray& line : lines.mid(1)) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) {
      // Names are put in lower case for Header to find. Trimming also removes the carriage return
      // left by the split at the newline.
      request.headers.emplace_back(line.left(colon).trimmed().toLower().toStdString(),
                                   line.mid(colon + 1).trimmed().toStdString());
    }
  }
  return request;
}

// The shortest digits that read back as the same double, laid out as JavaScript's Number::toString lays them.
std::string JavaScriptNumber(double value) {
  // Catches negative zero too, which JavaScript also writes as 0.
  if (value == 0) return "0";
  if (value < 0) return "-" + JavaScriptNumber(-value);
  char buffer[32];
  // Without a precision, to_chars gives the shortest digits that read back the same. It adds no
  // terminating zero, so the length comes from the returned pointer.
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  const std::string scientific(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = scientific.find('e');
  std::string digits = scientific.substr(0, e);
  std::erase(digits, '.');
  const int k = static_cast<int>(digits.size());
  // The number of digits before the decimal point: 1.5e3 has digits 15 and n = 4, which gives 1500
  // below.
  const int n = std::atoi(scientific.c_str() + e + 1) + 1;
  if (k <= n && n <= 21) return digits + std::string(n - k, '0');
  // 12345 with n = 3 becomes 123.45.
  if (0 < n && n <= 21) return digits.substr(0, n) + '.' + digits.substr(n);
  // 1.5e-5 has n = -4 and becomes 0.000015. From 1e-7 down the exponent form takes over.
  if (-6 < n && n <= 0) return "0." + std::string(-n, '0') + digits;
  const std::string exponent = fmt::format("e{}{}", n > 0 ? '+' : '-', std::abs(n - 1));
  // A lone digit gets no point: 1e+21, but 1.5e+21.
  return digits.substr(0, 1) + (k > 1 ? '.' + digits.substr(1) : std::string()) + exponent;
}

std::string WithJavaScriptNumbers(const nlohmann::json& node) {
  // Integers go through a double as well, so those beyond 2^53 may lose their last digits.
  if (node.is_number()) return JavaScriptNumber(node.get<double>());
  if (!node.is_structured()) return node.dump();
  std::string text;
  // For an array the key is the index, which is not written.
  for (const auto& [key, child] : node.items()) {
    if (!text.empty()) text += ',';
    if (node.is_object()) text += nlohmann::json(key).dump() + ':';
    text += WithJavaScriptNumbers(child);
  }
  return node.is_object() ? '{' + text + '}' : '[' + text + ']';
}

}  // namespace

// Compares exactly against names stored in lower case, so ask in lower case. The first match wins,
// and a missing header looks the same as an empty one.
std::string HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return {};
}

LoopbackServer::LoopbackServer()
    : answer([this](const HttpRequest& request) { return AsDatabase(request); }),
      server_(std::make_unique<QTcpServer>()) {
  // No port is named, so the system picks a free one, which Url then reads back.
  if (!server_->listen(QHostAddress::LocalHost)) throw std::runtime_error("no loopback port is free");
  QObject::connect(server_.get(), &QTcpServer::newConnection, server_.get(), [this] { Accept(); });
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view target) const {
  return fmt::format("http://127.0.0.1:{}{}", server_->serverPort(), target);
}

void LoopbackServer::Accept() {
  QTcpSocket* socket = server_->nextPendingConnection();
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  // The buffer belongs to the lambda, so each connection collects its own bytes across several
  // reads.
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received = QByteArray()]() mutable {
    const auto request = ParseRequest(received += socket->readAll());
    if (!request) return;
    // Recorded before hold is asked, so a test can see a request that is still waiting.
    requests.push_back(*request);
    if (hold && hold(*request)) {
      held_.push_back({socket, *request});
    } else {
      Reply(*socket, *request);
    }
  });
}

void LoopbackServer::Release() {
  // The list is emptied first, so a request parked during these replies waits for the next Release
  // and does not disturb the loop.
  for (const Held& held : std::exchange(held_, {})) {
    // A client that gave up has closed its end.
    if (held.socket) Reply(*held.socket, held.request);
  }
}

void LoopbackServer::Reply(QTcpSocket& socket, const HttpRequest& request) {
  const HttpAnswer reply = answer(request);
  // Status 0 sends nothing and leaves the connection open, as a server that does not respond
  // would.
  if (reply.status == 0) return;
  socket.write(QByteArray::fromStdString(
      fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", reply.status,
                  reply.body.size(), reply.headers, reply.body)));
  socket.disconnectFromHost();
}

HttpAnswer LoopbackServer::AsDatabase(const HttpRequest& request) {
  const QByteArray path = QByteArray::fromStdString(request.target).split('?').front();
  if (!path.endsWith(".json")) return {.status = 404};
  CloudPath keys;
  // Takes off .json and the leading slash: /a/b.json gives a and b. Decoding comes after the
  // split, so an escaped slash stays inside its key.
  for (const QByteArray& key : path.chopped(5).mid(1).split('/')) {
    keys.push_back(QByteArray::fromPercentEncoding(key).toStdString());
  }
  const auto current = [&] {
    const std::string node = tree.Read(keys);
    return node.empty() ? std::string("null") : AsHeld(node);
  };
  const auto tagged = [&](int status) {
    const std::string node = current();
    return HttpAnswer{status, node, fmt::format("ETag: {}\r\n", TagOf(node))};
  };
  const std::string ifMatch = plainOnly ? std::string() : request.Header("if-match");
  // A tag that no longer matches stops the write. The reply carries the current node and its tag,
  // so the client can try again without another read.
  if (request.method != "GET" && !ifMatch.empty() && ifMatch != TagOf(current())) return tagged(412);
  try {
    // PUT stores the body, and a method other than GET or PUT writes null.
    if (request.method != "GET") tree.Write(keys, request.method == "PUT" ? AsHeld(request.body) : "null");
  } catch (const std::invalid_argument&) {
    return {.status = 400, .body = R"({"error":"Invalid data"})"};
  }
  // Read after the write, so the tag belongs to the new content.
  if (!plainOnly && request.Header("x-firebase-etag") == "true") return tagged(200);
  return {.body = current()};
}

std::string LoopbackServer::AsHeld(std::string_view json) const {
  if (!numbersAsDoubles) return std::string(json);
  const auto node = nlohmann::json::parse(json, nullptr, false);
  // Text that does not parse is passed on unchanged, which leaves it to the tree to refuse it.
  return node.is_discarded() ? std::string(json) : WithJavaScriptNumbers(node);
}

std::string LoopbackServer::TagOf(std::string_view node) {
  // Made from the text alone: writing the same content back brings back the same tag.
  return fmt::format("\"{:016x}\"", std::hash<std::string_view>()(node));
}

}  // namespace bingo::testing
