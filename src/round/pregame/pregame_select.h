// The pre-game screen "TicketBuy": the player chooses tickets and a charm, and pays for them.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::round {

class PregameSelect : public Component {
 public:
  static inline Event<int> TicketRequestEvent;      // the number of tickets
  static inline Event<int> TicketLevelSelectEvent;  // 1 (Bronze) to 4 (Platinum)
  static inline Event<core::PassivePowerupType> PassivePowerupSelectEvent;

  // Buys the present choice, or opens the store when it cannot be paid.
  void BuyTicket();
  void ShowUserCount(int tickets, int players);

 private:
  int cardBought = 1;
  int cardLevel = 1;
};

}  // namespace bingo::round
