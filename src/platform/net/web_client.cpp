/*
 * Sends HTTP requests through a Qt network manager that the first Send creates, and gathers each
 * answer in a WebResponse shared by the reply's handlers. Time-outs and oversized bodies abort the
 * reply, which brings them to the same finished handler as ordinary answers. That handler fills in
 * status, headers and error, then calls the caller back. All of this needs a running event loop,
 * which WaitUntil provides for code that must wait.
 */
#include "platform/net/web_client.h"

#include <fmt/core.h>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>
#include <QTimer>

#include "platform/engine/main_thread.h"
#include "platform/services/network_switch.h"

namespace bingo::inline platform {
namespace {

QUrl UrlOf(std::string_view url) {
  return QUrl(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
}

// The clamp keeps the product within an int: at most 3600 s, or 3,600,000 ms.
int Milliseconds(double seconds) { return static_cast<int>(std::clamp(seconds, 0.0, 3600.0) * 1000); }

// An HTTP status of 400 or more takes precedence over Qt's own error for the same reply. Other
// failures give the enum's name, such as HostNotFoundError.
std::string Describe(const QNetworkReply& reply, int status) {
  if (status >= 400) return fmt::format("HTTP status {}", status);
  if (reply.error() == QNetworkReply::NoError) return {};
  const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
  return name ? name : "network error";
}

}  // namespace

// The comparison is exact, which works because Send stores names in lower case. Of duplicates, the
// first wins.
std::string WebResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (key == name) return value;
  }
  return {};
}

// A relative address fails for want of a host, and other schemes such as ftp are refused.
bool IsWebAddress(std::string_view url) {
  const QUrl parsed = UrlOf(url);
  return parsed.isValid() && !parsed.host().isEmpty() &&
         (parsed.scheme() == "http" || parsed.scheme() == "https");
}

WebClient::WebClient() = default;

WebClient::~WebClient() {
  if (!manager_) return;
  // The manager's children are destroyed with it. Cutting their connections first keeps the
  // finished handler from calling back into an owner that is going away.
  for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>()) reply->disconnect(manager_.get());
}

bool WebClient::SupportsTls() { return QSslSocket::supportsSsl(); }

void WebClient::Send(const WebRequest& request, std::function<void(const WebResponse&)> done) {
  if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
  if (!NetworkSwitch::IsOn() || !IsWebAddress(request.url)) {
    const WebResponse refusal{.error = NetworkSwitch::IsOn() ? "not a web address" : "no network"};
    // Even a refusal arrives through the event loop, never from inside Send:
    // RestCloudDatabase::SendQueued removes an operation from its queue only after Send returns.
    // With the manager as context, destroying the client drops the refusal too.
    QTimer::singleShot(0, manager_.get(), [done, refusal, work = WorkInFlight()] { done(refusal); });
    return;
  }

  QNetworkRequest head(UrlOf(request.url));
  head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.followRedirects
                                                                  ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                  : QNetworkRequest::ManualRedirectPolicy);
  if (!request.body.empty()) head.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  for (const auto& [name, value] : request.headers) {
    head.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  QNetworkReply* reply = request.method == "GET"
                             ? manager_->get(head)
                             : manager_->sendCustomRequest(head, QByteArray::fromStdString(request.method),
                                                           QByteArray::fromStdString(request.body));

  const auto response = std::make_shared<WebResponse>();
  const auto giveUp = [reply, response](const char* reason) {
    response->error = reason;
    reply->abort();
  };
  // For the whole request: a server that drips bytes must not hold it open.
  QTimer::singleShot(Milliseconds(request.timeout), reply, [response, giveUp] {
    // Set before the abort, because aborting emits finished, whose handler passes the response on.
    response->timedOut = true;
    giveUp("timed out");
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply,
                   [reply, response, giveUp, limit = request.sizeLimit] {
                     response->body += reply->readAll().toStdString();
                     // Checked after appending, so the body may exceed the limit by the last
                     // chunk; a body of exactly the limit passes.
                     if (response->body.size() > limit) giveUp("the answer is too large");
                   });
  QObject::connect(
      reply, &QNetworkReply::finished, manager_.get(),
      [reply, response, done, work = std::make_shared<std::optional<WorkInFlight>>(std::in_place)] {
        // Without an HTTP answer the attribute is invalid and converts to 0.
        response->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& [name, value] : reply->rawHeaderPairs()) {
          response->headers.emplace_back(name.toLower().toStdString(), value.toStdString());
        }
        // A reason left by giveUp stays; otherwise the abort would replace it with Qt's
        // cancellation error.
        if (response->error.empty()) response->error = Describe(*reply, response->status);
        // Deletion is deferred because this handler runs from the reply's own signal.
        reply->deleteLater();
        done(*response);
        work->reset();
      });
}

void WebClient::WaitUntil(const std::function<bool()>& finished, double seconds) {
  if (!QCoreApplication::instance()) return;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(Milliseconds(seconds));
  // The deadline timer is itself an event, so it wakes the blocking wait even when the network
  // stays silent.
  while (!finished() && deadline.isActive()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace bingo::inline platform
