/*
 * Opens the support chat's screens and hands it push messages, after introducing the player. These
 * calls reach the service through Chat(), which runs SetUp if that has not happened yet. SetUp
 * does its work afresh on each call, so the service is given the account known at that moment.
 */
#include "online/support/fresh_chat_implementation.h"

#include "core/record/player_profile.h"
#include "online/cloud/firebase_helper.h"
#include "platform/engine/log.h"
#include "platform/services/app_config.h"

namespace bingo::online {

void FreshChatImplementation::SetUp() {
  setUp_ = true;
  const AppConfig& config = Service<AppConfig>();
  const std::string& socialId = FirebaseHelper::FB_ID;
  // With a social id of 123 the address starts with 123 and ends in the social domain; without
  // one, the guest id goes with the guest domain.
  const std::string identity = socialId.empty() ? FirebaseHelper::getGuestUserId() : socialId;
  const std::string domain = config.Text(socialId.empty() ? "support.guestDomain" : "support.socialDomain");

  SupportChat& chat = Service<SupportChat>();
  // The token is empty while there is no profile.
  chat.SetPushToken(core::PlayerProfile::Instance ? core::PlayerProfile::Instance->fcmID : std::string());
  chat.SetUser({.email = identity + "@" + domain, .firstName = identity});
  chat.Init({.appId = config.Text("support.appId"),
             .appKey = config.Text("support.appKey"),
             .cameraCapture = false,
             .gallerySelection = true,
             .teamMemberInfo = true,
             .notificationBanner = true});
}

SupportChat& FreshChatImplementation::Chat() {
  if (!setUp_) SetUp();
  return Service<SupportChat>();
}

void FreshChatImplementation::ShowFAQFreshChat() { Chat().ShowFaq(); }

void FreshChatImplementation::ShowFreshchatConversation() { Chat().ShowConversation(); }

void FreshChatImplementation::ShowFreshchatConversationForError(std::string_view) {
  Log::Info("ShowFreshchatConversationForError");
  ShowFreshchatConversation();
}

void FreshChatImplementation::HandlePushNotification(const PushData& data) { Chat().HandlePush(data); }

}  // namespace bingo::online
