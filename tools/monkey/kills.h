// Kills a monkey's game at random moments and checks that what it had saved survives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bingo::monkey {

struct KillRun {
  // This program, started again as the game to kill.
  std::string self;
  std::string dataDir;
  int kills = 200;
  std::uint32_t seed = 1;
  // Extra arguments for each game, such as --late.
  std::vector<std::string> arguments;
};

// Answers the number of kills after which the stored record was not what had been saved; it says why on
// standard error.
int RunKills(const KillRun& run);

}  // namespace bingo::monkey
