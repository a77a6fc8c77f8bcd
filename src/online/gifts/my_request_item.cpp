/*
 * Drives the row of a gift the player asked for: a pending one can be withdrawn, a granted one
 * collected, a collected one given back. Each action needs GiftProtocol's consent before it
 * changes the row or the profile.
 */
#include "online/gifts/my_request_item.h"

#include "online/gifts/gift_protocol.h"

namespace bingo::online {

void MyRequestItem::Awake() {
  OnClick(Find("Pending/Withdraw"), [this] { WitdrawGift(); });
  OnClick(Find("Granted/Collect"), [this] { AcceptGift(); });
  OnClick(Find("Collected/GiveBack"), [this] { GiftBack(); });
}

std::string MyRequestItem::UpdateStatus() {
  Log::Info("Gift status: {}", static_cast<int>(Gift.Status));
  std::string text;
  if (Gift.Status == GiftStatus::Pending) {
    ShowStatus("Pending", false);
    text = fmt::format("You asked {} {} {}", Gift.FriendName, itemAmount, Gift.GiftItem);
  } else if (const bool granted = Gift.Status == GiftStatus::Granted;
             granted || Gift.Status == GiftStatus::Collected) {
    ShowStatus(granted ? "Granted" : "Collected", granted);
    text = fmt::format("{} gave you {} {}", Gift.FriendName, itemAmount, Gift.GiftItem);
  }
  Log::Info("frnd message: {}", text);
  return text;
}

void MyRequestItem::WitdrawGift() {
  if (!leaving && GiftProtocol::WithdrawGiftRequest(Gift)) DismissSoon();
}

void MyRequestItem::AcceptGift() {
  // This queues the collect in the player record, so it has to come before UpdateGiftInProfile,
  // which saves that record and sends the queue.
  if (!GiftProtocol::CollectGift(Gift)) return;
  ShowLoading(0.5f);
  Gift.Status = GiftStatus::Collected;
  UpdateStatus();
  UpdateGiftInProfile(true);
}

void MyRequestItem::GiftBack() {
  // GiveBackGift stands last because it queues a payment: by then the row must be staying and the
  // items must be in hand.
  if (leaving || !IsEnoughItems() || !GiftProtocol::GiveBackGift(Gift, itemAmount)) return;
  DismissSoon();
  UpdateGiftInProfile(false);
}

}  // namespace bingo::online
