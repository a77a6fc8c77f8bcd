// What a purchase decides before any ticket is made: how many win, by which ball, and when the round ends.
#pragma once

namespace bingo::room {

struct DealPlan {
  int numberOfTickets = 1;
  int numberOfWinningTickets = 0;
  int lastWinningPosition = -1;  // The ball on which the last winner completes; -1 without a winner.
  int GameOverIndex = 0;         // The ball of the simulated players' last bingo.
  bool cornersOnly = false;

  bool operator==(const DealPlan&) const = default;
};

// `bingoWinPercentage` is each ticket's chance, in tenths of a percent. The first two games are short and
// won.
DealPlan PlanDeal(int ticketCount, int totalGamesPlayed, int bingoWinPercentage);

}  // namespace bingo::room
