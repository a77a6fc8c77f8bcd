// The fixture for the pre-game screen, the power-ups and the charms.
#pragma once

#include "core/record/player_profile.h"
#include "flows/round_flow_test.h"
#include "platform/engine/scene.h"
#include "round/card/ticket_number.h"

namespace bingo::testing {

class PowerupFlowTest : public RoundFlowTest {
 protected:
  using Mark = bool (round::TicketNumber::*)() const;

  static core::PlayerProfile& player() { return *core::PlayerProfile::Instance; }
  // Owns the cities up to this charm's, each with its bingo target reached.
  static void EarnCharms(core::PlayerProfile& record, int last);

  // Delivers the room's message for a ball of the test's choosing.
  void Call(int number);
  // Calls and daubs numbers of the first ticket that hold no special square.
  void DaubPlain(int count);
  // A number of the first ticket that is neither daubed nor special nor called by Call.
  int PlainNumber();
  // The numbers of a ticket, from 1, whose cells answer yes.
  static std::vector<int> Marked(int ticket, Mark mark);
  // Ends the round with a wrong claim on every ticket still in play, and collects the rewards.
  void GiveUp();
  std::string Toast() {
    return game->Sees("PowerupToast/Image/Text") ? game->Text("PowerupToast/Image/Text") : "";
  }

 private:
  std::vector<int> delivered_;
};

}  // namespace bingo::testing
