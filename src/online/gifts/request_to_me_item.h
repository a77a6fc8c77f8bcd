// A row for a gift that a friend asked of the player.
#pragma once

#include "online/gifts/gift_row.h"

namespace bingo::online {

class RequestToMeItem : public GiftRow {
 public:
  void SendGift();

 protected:
  void Awake() override;
  std::string UpdateStatus() override;
};

}  // namespace bingo::online
