// The game's wrapper around the support chat. Scene::Find reaches it from every scene.
#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/services/support_chat.h"

namespace bingo::online {

class FreshChatImplementation : public Component {
 public:
  // Tells the service who the player is. The splash calls it for each account it settles; a screen asked
  // for before that sets the service up with what is known by then.
  void SetUp();

  void ShowFAQFreshChat();
  void ShowFreshchatConversation();
  void ShowFreshchatConversationForError(std::string_view errorMsg);
  void HandlePushNotification(const PushData& data);

 private:
  SupportChat& Chat();

  bool setUp_ = false;
};

}  // namespace bingo::online
