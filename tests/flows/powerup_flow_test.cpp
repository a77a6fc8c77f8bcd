/*
 * Steers a round by choosing its balls instead of waiting for the room's. Call hands the client a
 * ball message and notes the number in delivered_, PlainNumber skips the noted numbers, and
 * DaubPlain joins the two with a tap, which is how tests fill the power-up bar.
 */
#include "flows/powerup_flow_test.h"

#include <algorithm>

#include "core/config/city_model.h"
#include "core/record/game_factory.h"
#include "platform/engine/engine.h"
#include "room/client/appwarp.h"
#include "room/client/param_values.h"
#include "round/card/ticket.h"
#include "round/flow/game_controller.h"
#include "round/seat/player.h"

namespace bingo::testing {
namespace {

round::Player& Seat() { return *Scene::FindAny<round::Player>(); }

}  // namespace

void PowerupFlowTest::EarnCharms(core::PlayerProfile& record, int last) {
  for (int id = 0; id <= last; ++id) {
    // The lookup below is dereferenced, so a missing city has to be added first. `last` is
    // included: 2 covers cities 0, 1 and 2.
    if (!record.DoesUserOwnCity(id)) record.AddUsersCity(core::GameFactory::CreateNewCityForUser(id));
    core::UsersCity& city = *record.GetUsersCityByModelId(id);
    city.SetNewlyUnlockedFlag(false);
    city.SetBingoCount(core::Enumerators::bingoType::Normal,
                       city.GetCityModel()->MaxAmountOfTotalBingosToComplete);
  }
}

void PowerupFlowTest::Call(int number) {
  const auto controller = Scene::Find<round::GameController>();
  // Holds the message back until the round runs, so a test may call a number right after buying
  // its tickets.
  WaitUntil("the first ball", [&] { return controller->CurrentState() == core::GameState::GAME_RUNNING; });
  controller->appwarp->onMsg("next_ball", {.BALL_NUMBER = number, .BALL_COUNT = 2});
  delivered_.push_back(number);
  game->Wait(0.1);
}

int PowerupFlowTest::PlainNumber() {
  for (const auto& cell : Seat().Tickets().front()->UnmarkedNumbers) {
    if (std::count(delivered_.begin(), delivered_.end(), cell->value) == 0) return cell->value;
  }
  throw drive::DriveError("no plain number is left");
}

void PowerupFlowTest::DaubPlain(int count) {
  for (int i = 0; i < count; ++i) {
    const int number = PlainNumber();
    Call(number);
    Tap(Cell(number));
  }
}

std::vector<int> PowerupFlowTest::Marked(int ticket, Mark mark) {
  std::vector<int> numbers;
  for (int number = 1; number <= 75; ++number) {
    // Each column spans 15 numbers, counted from 0: 15 gives column 0, 16 gives 1 and 75 gives 4.
    // A number that the ticket lacks yields a null cell and is passed over.
    const auto cell = Seat().Tickets().at(ticket - 1)->GetTicketNumber((number - 1) / 15, number);
    if (cell && ((*cell).*mark)()) numbers.push_back(number);
  }
  return numbers;
}

void PowerupFlowTest::GiveUp() {
  for (int ticket = 1; ticket <= Seat().GetTicketCount(); ++ticket) {
    ShowTicket(ticket);
    // A ticket whose button cannot be tapped is skipped, so rounds with a finished card also get
    // to the rewards.
    if (game->CanTap("BingoButton")) game->Tap("BingoButton");
  }
  CollectRewards();
}

}  // namespace bingo::testing
