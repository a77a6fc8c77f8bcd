/*
 * Fixes the outcome of a beginner's two games and draws winners and balls at random for later
 * ones.
 */
#include "room/deal/deal_plan.h"

#include "platform/engine/random.h"

namespace bingo::room {

DealPlan PlanDeal(int ticketCount, int totalGamesPlayed, int bingoWinPercentage) {
  if (totalGamesPlayed < 2) {
    return {.numberOfTickets = ticketCount,
            .numberOfWinningTickets = 1,
            .lastWinningPosition = 10,
            .GameOverIndex = 15,
            .cornersOnly = totalGamesPlayed == 1};
  }

  DealPlan plan{.numberOfTickets = ticketCount};
  for (int ticket = 0; ticket < ticketCount; ++ticket) {
    if (Random::Range(0, 1000) < bingoWinPercentage) ++plan.numberOfWinningTickets;
  }
  plan.GameOverIndex = Random::Range(29, 49);
  if (plan.numberOfWinningTickets > 0) {
    // Four winners start the range at 25, still below the lowest game-over ball of 29, so the
    // range is not empty and the last win comes before the game ends.
    plan.lastWinningPosition = Random::Range(5 * plan.numberOfWinningTickets + 5, plan.GameOverIndex);
  }
  return plan;
}

}  // namespace bingo::room
