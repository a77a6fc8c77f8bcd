/*
 * Picks what fills the countdown and words the claim line from the arguments alone, keeping no
 * state.
 */
#include "round/flow/round_rules.h"

#include <fmt/core.h>

namespace bingo::round {
namespace {

constexpr int kSecondsForTip = 4;
constexpr int kSecondsForSlotGame = 7;
constexpr int kGamesBeforeSlotGame = 4;

std::string Bingos(int count) { return fmt::format("{} Bingo{}", count, count > 1 ? "s" : ""); }

}  // namespace

std::optional<Pastime> PastimeFor(int seconds, bool holdsTickets, int totalGames) {
  if (seconds < kSecondsForTip) return Pastime{};
  // The short wait is tested first, so under 4 seconds both pastimes go off even for a player
  // without tickets.
  if (!holdsTickets) return std::nullopt;
  // At 10 seconds, 4 games played give the slot game and 3 give a tip.
  const bool slotGame = seconds >= kSecondsForSlotGame && totalGames >= kGamesBeforeSlotGame;
  return Pastime{.slotGame = slotGame, .tip = !slotGame};
}

std::string ClaimAnnouncement(int claimed, int remaining) {
  const std::string text = fmt::format("Players Claimed {}.", Bingos(claimed));
  return remaining > 0 ? fmt::format("{}\n {} remain.", text, Bingos(remaining)) : text;
}

}  // namespace bingo::round
