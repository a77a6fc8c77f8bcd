/*
 * Supplies the shuffle's random indexes from one generator, seeded on its first use in a run.
 */
#include "room/deal/shuffle_helper.h"

#include <cstdint>
#include <optional>
#include <random>

#include "platform/engine/random.h"
#include "platform/engine/run_state.h"

namespace bingo::room {
namespace {
RunLocal<std::optional<std::mt19937>> rng;
}

int ShuffleHelper::Draw(int count) {
  if (!rng) rng.get().emplace(Random::NewSeed());
  // Scales 32 random bits to the range: a draw of 2^31 with a count of 10 gives 5.
  return static_cast<int>((std::uint64_t{(*rng)()} * static_cast<std::uint64_t>(count)) >> 32);
}

}  // namespace bingo::room
