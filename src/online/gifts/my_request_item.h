// A row for a gift that the player asked for.
#pragma once

#include "online/gifts/gift_row.h"

namespace bingo::online {

class MyRequestItem : public GiftRow {
 public:
  void WitdrawGift();
  void AcceptGift();
  void GiftBack();

 protected:
  void Awake() override;
  std::string UpdateStatus() override;
};

}  // namespace bingo::online
