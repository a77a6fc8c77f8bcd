#include "platform/sandbox/sandbox_push_messaging.h"

#include <fmt/core.h>

#include "platform/engine/application.h"
#include "platform/engine/main_thread.h"
#include "platform/services/network_switch.h"

namespace bingo::inline platform {

void SandboxPushMessaging::Listen(std::function<void(const std::string&)> tokenReceived,
                                  std::function<void(const PushData&)> messageReceived) {
  messageReceived_ = std::move(messageReceived);
  const std::string token = fmt::format("test-push-{:016x}", std::hash<std::string>()(Device::Id()));
  MainThread::Post([tokenReceived = std::move(tokenReceived), token] { tokenReceived(token); });
}

void SandboxPushMessaging::Deliver(const PushData& data) const {
  if (!messageReceived_ || !NetworkSwitch::IsOn()) return;
  MainThread::Post([receive = messageReceived_, data] { receive(data); });
}

}  // namespace bingo::inline platform
