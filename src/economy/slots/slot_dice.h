// The random sources that a slot engine can draw its results from.
#pragma once

#include <random>

namespace bingo::economy::Vorn {

enum class RNGType { EngineRandom, ClockSeededRandom, MersenneTwister };

// MT19937 after the array initialisation with the key 0x123, 0x234, 0x345, 0x456.
std::mt19937 KeyedTwister();

class SlotDice {
 public:
  // Starts the twister, which all engines share, afresh.
  SlotDice();

  // In [0, total).
  int Roll(RNGType source, int total);

 private:
  std::minstd_rand randomClockSeeded;
};

}  // namespace bingo::economy::Vorn
