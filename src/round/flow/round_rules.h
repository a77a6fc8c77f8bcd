// What the round's client works out from the room's figures.
#pragma once

#include <optional>
#include <string>

namespace bingo::round {

// What fills the wait before the first ball.
struct Pastime {
  bool slotGame = false;
  bool tip = false;

  bool operator==(const Pastime&) const = default;
};

// For that many seconds of countdown. None leaves what is showing as it is.
std::optional<Pastime> PastimeFor(int seconds, bool holdsTickets, int totalGames);

// "Players Claimed 3 Bingos.\n 12 Bingos remain."
std::string ClaimAnnouncement(int claimed, int remaining);

}  // namespace bingo::round
