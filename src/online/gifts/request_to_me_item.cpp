/*
 * Shows a friend's request and lets the player pay for it. Giving queues the grant, turns the row
 * to Granted and takes the items from the profile.
 */
#include "online/gifts/request_to_me_item.h"

#include "online/gifts/gift_protocol.h"

namespace bingo::online {

void RequestToMeItem::Awake() {
  OnClick(Find("Pending/Give"), [this] { SendGift(); });
  OnClick(Find("Pending/Dismiss"), [this] { Dismiss(); });
}

std::string RequestToMeItem::UpdateStatus() {
  switch (Gift.Status) {
    case GiftStatus::Pending:
      ShowStatus("Pending", true);
      return fmt::format("{} requested you {} {}", Gift.FriendName, itemAmount, Gift.GiftItem);
    case GiftStatus::Granted:
      ShowStatus("Granted", false);
      return fmt::format("You gave {} {} {}", Gift.FriendName, itemAmount, Gift.GiftItem);
    // A collected gift, or a status that is no enumerator, shows no child.
    default:
      return {};
  }
}

void RequestToMeItem::SendGift() {
  // The grant is queued last, once the row is known to stay and the player can pay.
  if (leaving || !IsEnoughItems() || !GiftProtocol::GrantGiftRequest(Gift, itemAmount)) return;
  ShowLoading(0.5f);
  Gift.Status = GiftStatus::Granted;
  UpdateStatus();
  UpdateGiftInProfile(false);
}

}  // namespace bingo::online
