// What the rows of both gift lists share: their look, and the player's side of the exchange.
#pragma once

#include "online/gifts/gift_catalogue.h"
#include "online/gifts/gift_request.h"
#include "platform/engine/component.h"

namespace bingo::online {

class GiftRow : public Component {
 public:
  void Init(const FriendGiftRequest& request, const GiftKind& kind, const GiftTier& tier);
  // Takes the row off the screen; the cloud is left as it is.
  void Dismiss();

  bool IsEnoughItems() const;
  // Adds the gift to the player's record or takes it away, saves the record and sends the cloud writes that
  // it has queued.
  void UpdateGiftInProfile(bool accept) const;

 protected:
  void Update() override { node().Set("affordable", IsEnoughItems()); }

  // Shows the status's child and answers its text.
  virtual std::string UpdateStatus() = 0;

  void ShowStatus(std::string_view child, bool callsForAction) const;
  void ShowLoading(float seconds) const;
  void DismissSoon();

  GiftRequest Gift;
  int itemAmount = 0;
  // It is on its way out, and its buttons do nothing more.
  bool leaving = false;

 private:
  // -1 for coins and gems.
  int powerupId_ = -1;
};

}  // namespace bingo::online
