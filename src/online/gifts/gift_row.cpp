/*
 * Fills one row of a gift list and settles the player's side of an exchange. Init stores the gift
 * and its tier's quantity, which the status text, the affordability test and the change to the
 * profile read later, so it has to run first. A row goes away through Dismiss, either directly or
 * after the short delay of DismissSoon.
 */
#include "online/gifts/gift_row.h"

#include "core/record/player_profile.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/gifts/gift_center.h"
#include "platform/engine/log.h"

namespace bingo::online {

using core::PlayerProfile;

void GiftRow::Init(const FriendGiftRequest& request, const GiftKind& kind, const GiftTier& tier) {
  Gift = request.Gift;
  itemAmount = tier.quantity;
  Log::Info("Gift Item: {}, amount: {}, sprite: {}", Gift.GiftItem, itemAmount, tier.picture);
  powerupId_ = GiftCatalogue::Get().GetPowerupId(Gift.GiftItem);
  Log::Info("Powerup Index: {}", powerupId_);
  // UpdateStatus may build its text from Gift and itemAmount, so both are set before this call.
  Find("Name").SetText(UpdateStatus());
  Find("Icon").SetPicture(request.Icon);
  const Node picture = Find("Req/Gift");
  picture.SetPicture(tier.picture);
  picture.SetSize(kind.pictureSize);
  picture.SetScale(kind.rowScale);
}

void GiftRow::ShowStatus(std::string_view child, bool callsForAction) const {
  Find(child).SetActive(true);
  Find("Name").SetColor(node().Get<Color>(callsForAction ? "activeColor" : "restingColor"));
}

void GiftRow::ShowLoading(float seconds) const {
  node().GetComponentInParent<GiftCenter>()->ShowLoading(seconds);
}

void GiftRow::DismissSoon() {
  // Set at once, so that a second tap in the 0.3 s before Dismiss runs finds the row already
  // leaving.
  leaving = true;
  ShowLoading(0.5f);
  Invoke(&GiftRow::Dismiss, 0.3);
}

void GiftRow::Dismiss() {
  leaving = true;
  ShowLoading(0.3f);
  node().Destroy(0.1f);
}

bool GiftRow::IsEnoughItems() const {
  const PlayerProfile& profile = *PlayerProfile::Instance;
  if (Gift.GiftItem == "Coins") return profile.Coins >= itemAmount;
  if (Gift.GiftItem == "Gems") return profile.Gems >= itemAmount;
  // The test for -1 comes first, as that index lies outside PowerupCount.
  return powerupId_ >= 0 && profile.PowerupCount[powerupId_] >= itemAmount;
}

void GiftRow::UpdateGiftInProfile(bool accept) const {
  PlayerProfile& profile = *PlayerProfile::Instance;
  // With an itemAmount of 50, accepting adds 50 and giving away adds -50.
  const int change = accept ? itemAmount : -itemAmount;
  if (Gift.GiftItem == "Coins") {
    core::AddTo(profile.Coins, change);
  } else if (Gift.GiftItem == "Gems") {
    core::AddTo(profile.Gems, change);
  } else {
    profile.PowerupCount.Add(powerupId_, change);
  }
  // Only what is on the disk may reach the cloud: killed after the write, the record would lack the gift.
  if (PlayerProfile::SaveUserToMemory()) CloudWriteQueue::Send();
}

}  // namespace bingo::online
