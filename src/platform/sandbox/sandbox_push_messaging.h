// Push messaging with a local token, whose messages come from the other test services.
#pragma once

#include "platform/services/push_messaging.h"

namespace bingo::inline platform {

class SandboxPushMessaging : public PushMessaging {
 public:
  void Listen(std::function<void(const std::string&)> tokenReceived,
              std::function<void(const PushData&)> messageReceived) override;

  // Lost when the device is not registered or has no network.
  void Deliver(const PushData& data) const;

 private:
  std::function<void(const PushData&)> messageReceived_;
};

}  // namespace bingo::inline platform
