/*
 * Judges connectivity from a single request, or from the network switch when no address is set.
 * Probe accepts an answer without error, while Check looks at the status code to tell a real
 * connection from an intercepted one. Both pass their results on through MainThread::Post.
 */
#include "platform/net/web_connectivity.h"

#include "platform/engine/main_thread.h"
#include "platform/services/network_switch.h"

namespace bingo::inline platform {
namespace {

constexpr int kNoContent = 204;

// For example, 204 is Connected, while a login page's 200 or a redirect's 302 is WalledGarden.
NetStatus StatusOf(const WebResponse& response) {
  if (response.status == 0) return NetStatus::NoDnsConnection;
  return response.status == kNoContent ? NetStatus::Connected : NetStatus::WalledGarden;
}

}  // namespace

void WebConnectivity::Probe(double timeout, std::function<void(bool)> done) {
  const auto answer = [done](bool online) { MainThread::Post([done, online] { done(online); }); };
  if (probeUrl_.empty()) return answer(NetworkSwitch::IsOn());
  web_.Send({.url = probeUrl_, .timeout = timeout},
            [answer](const WebResponse& response) { answer(response.error.empty()); });
}

void WebConnectivity::Check(double timeout, std::function<void(CheckResult)> done) {
  const auto answer = [done](CheckResult result) { MainThread::Post([done, result] { done(result); }); };
  if (checkUrl_.empty()) {
    return answer({.status = NetworkSwitch::IsOn() ? NetStatus::Connected : NetStatus::NoDnsConnection});
  }
  // Redirects stay unfollowed so that StatusOf sees the 302 itself, not the status of its target.
  web_.Send({.url = checkUrl_, .timeout = timeout, .followRedirects = false},
            [answer](const WebResponse& response) {
              answer({StatusOf(response), response.timedOut});
            });
}

}  // namespace bingo::inline platform
