/*
 * Takes a round from the map through the ticket page and the called balls to the end screen.
 * NextBall sets the pace: it blocks until a new number shows, records it in called, and answers 0
 * once play is over. WaitForPlay empties called and claims, so it has to run before a round's
 * first NextBall.
 */
#include "bot/round_steps.h"

#include "platform/engine/engine.h"
#include "room/offline_constants.h"
#include "round/pregame/charms.h"

namespace bingo::bot {

std::string RoundSteps::Tab(int ticket) { return fmt::format("Tab{}", ticket); }

void RoundSteps::EnterCity(int city) {
  Tap(fmt::format("City{}", city));
  game->Wait(1);
  Tap("Play");
  WaitForScene("Level1");
}

void RoundSteps::WaitForTicketPage() {
  WaitUntil("the ticket page", [&] { return game->CanTap("Cards1"); });
  game->Wait(1);
}

void RoundSteps::BuyTickets(int count, std::string_view level, int charm) {
  WaitForTicketPage();
  Tap(fmt::format("Cards{}", count));
  if (!level.empty()) Tap(fmt::format("CardLevel/Holder/{}", level));
  Tap("ButtonContainer/Play");
  game->Wait(1);
  // A negative charm leaves the choice on the page as it is.
  if (charm >= 0) {
    Tap("PassivePowerups/Holder/" + round::Charms().at(charm).key);
    game->Wait(1);
    if (game->Sees("Equip")) Tap("Equip");
  }
  Tap("ButtonContainer/Play");
  WaitForPlay();
}

void RoundSteps::WaitForPlay() {
  WaitToSee("BingoButton");
  called.clear();
  claims = 0;
}

int RoundSteps::NextBall() {
  if (!Playing()) return 0;
  const Node row = game->See("BallHolder").node;
  const auto newest = [&] {
    int number = 0;
    for (const Node& child : row.Children()) {
      if (child.Name() == "Ball") number = std::stoi(child.Find("Number").Text());
    }
    return number;
  };
  const int last = called.empty() ? 0 : called.back();
  // The last child named Ball counts as the newest. After 17, a row that still ends in 17 keeps
  // waiting; before the first ball both sides are 0, so an empty row waits too. A row that goes
  // inactive also ends the wait, so the end of a round is not mistaken for a missing ball.
  WaitUntil("a ball", [&] { return !row.ActiveInHierarchy() || newest() != last; });
  if (!row.ActiveInHierarchy()) return 0;
  called.push_back(newest());
  return called.back();
}

int RoundSteps::ShownTicket() {
  int ticket = 1;
  while (!game->See(Tab(ticket)).node.IsOn()) ++ticket;
  return ticket;
}

void RoundSteps::ShowTicket(int ticket) {
  if (ShownTicket() != ticket) Tap(Tab(ticket));
}

std::vector<int> RoundSteps::NumbersOnShow() {
  std::vector<int> numbers;
  for (const Node& child : game->See(fmt::format("Ticket{}", ShownTicket())).node.Children()) {
    // atoi gives 0 for a name that does not start with a number, which drops children that are not
    // cells.
    if (const int number = std::atoi(child.Name().c_str())) numbers.push_back(number);
  }
  return numbers;
}

// Refers to the ticket on show, so ShowTicket comes before Daub when another card is meant.
std::string RoundSteps::Cell(int number) { return fmt::format("Ticket{}/{}", ShownTicket(), number); }

bool RoundSteps::Daub(int number) { return TryTap(Cell(number)); }

bool RoundSteps::PlayBall(bool claim) {
  const int number = NextBall();
  for (int ticket = 1; ticket <= room::kMaxTickets && Playing() && game->CanTap(Tab(ticket)); ++ticket) {
    ShowTicket(ticket);
    Daub(number);
    if (!claim || !BingoBegs()) continue;
    game->Tap("BingoButton");
    ++claims;
  }
  return Playing();
}

void RoundSteps::PlayRound() {
  while (PlayBall()) {
  }
}

void RoundSteps::CollectRewards() {
  WaitUntil(
      "the end screen",
      [&] {
        // Each look tries all three, whichever is up, until GotoMap can be tapped.
        for (const char* control : {"RewardPopup/Collect", "DialoguePanel/Layer", "NoThanks"}) {
          TryTap(control);
        }
        game->Wait(0.4);
        return game->CanTap("GotoMap");
      },
      120);
}

}  // namespace bingo::bot
