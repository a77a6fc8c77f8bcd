// Cloud push messaging.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services/service.h"

namespace bingo::inline platform {

using PushData = std::map<std::string, std::string>;

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  // Registers the device. Both run on the main thread, on later frames. The token is a secret.
  virtual void Listen(std::function<void(const std::string& token)> tokenReceived,
                      std::function<void(const PushData&)> messageReceived) = 0;
};

}  // namespace bingo::inline platform
