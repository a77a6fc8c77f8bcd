// The customer-support service: its FAQ and conversation screens.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/push_messaging.h"
#include "platform/services/service.h"

namespace bingo::inline platform {

struct SupportConfig {
  std::string appId;
  std::string appKey;
  bool cameraCapture = false;
  bool gallerySelection = false;
  bool teamMemberInfo = false;
  bool notificationBanner = false;
};

struct SupportUser {
  std::string email = {};
  std::string firstName = {};
  std::string lastName = {};
  std::string phone = {};
  std::string phoneCountryCode = {};
};

class SupportChat {
 public:
  virtual ~SupportChat() = default;

  virtual void SetPushToken(std::string_view token) = 0;
  virtual void SetUser(const SupportUser& user) = 0;
  virtual void Init(const SupportConfig& config) = 0;

  virtual void ShowFaq() = 0;
  virtual void ShowConversation() = 0;
  // Takes any push message, and ignores those that are not its own.
  virtual void HandlePush(const PushData& data) = 0;
};

}  // namespace bingo::inline platform
