/*
 * Derives every draw from one generator, which returns to its default seed when a run ends.
 */
#include "platform/engine/random.h"

#include <random>

#include "platform/engine/run_state.h"

namespace bingo::inline platform {
namespace {
RunLocal<std::mt19937> generator;
}

// The standard distributions differ between libraries; these draws do not.
int Random::Range(int low, int high) {
  // An empty range consumes no draw, so the sequence does not advance.
  if (high <= low) return low;
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  // Scales a 32-bit draw to 0..span-1: with span 6, a draw of 2^31 gives 3.
  return static_cast<int>(low + static_cast<std::int64_t>((NewSeed() * span) >> 32));
}

float Random::Range(float low, float high) {
  return low + (high - low) * (static_cast<float>(NewSeed() >> 8) / (1 << 24));
}

std::uint32_t Random::NewSeed() { return static_cast<std::uint32_t>(generator.get()()); }

void Random::Seed(std::uint32_t seed) { generator->seed(seed); }

}  // namespace bingo::inline platform
