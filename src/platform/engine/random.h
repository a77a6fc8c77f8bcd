// The one random source; a run repeats exactly from its seed.
#pragma once

#include <cstdint>

namespace bingo::inline platform {

class Random {
 public:
  // In [low, high); `low` when the range is empty.
  static int Range(int low, int high);
  static float Range(float low, float high);
  // For a generator of one's own, which then repeats with the run.
  static std::uint32_t NewSeed();

  static void Seed(std::uint32_t seed);
};

}  // namespace bingo::inline platform
