/*
 * Registers each online component type under its own class name.
 */
#include "online/components.h"

#include "online/cloud/firebase_helper.h"
#include "online/gifts/button_friend.h"
#include "online/gifts/gift_center.h"
#include "online/gifts/my_request_item.h"
#include "online/gifts/request_to_me_item.h"
#include "online/social/fb_helper.h"
#include "online/support/fresh_chat_implementation.h"
#include "online/watchdog/internet_checker.h"

namespace bingo::online {

void RegisterComponents(ComponentRegistry& registry) {
  // The splash uses these two as it wakes.
  registry.Add<FBHelper>("FBHelper", 50);
  registry.Add<InternetChecker>("InternetChecker", 50);
  registry.Add<FirebaseHelper>("FirebaseHelper");
  registry.Add<FreshChatImplementation>("FreshChatImplementation");
  registry.Add<GiftCenter>("GiftCenter");
  // GiftCenter fetches it from its NewRequest node while it wakes.
  registry.Add<GiftPicker>("GiftPicker");
  // GiftCenter makes one of these rows for each friend and fills it through Init.
  registry.Add<ButtonFriend>("ButtonFriend");
  // GiftCenter reaches this row and the next one only as a GiftRow.
  registry.Add<MyRequestItem>("MyRequestItem");
  registry.Add<RequestToMeItem>("RequestToMeItem");
}

}  // namespace bingo::online
