/*
 * Rolls numbers from 0 to total - 1 from one of three sources: a generator of its own, a keyed
 * Mersenne Twister shared by all dice, or the engine's random. Constructing a SlotDice starts the
 * shared twister's sequence anew.
 */
#include "economy/slots/slot_dice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/engine/random.h"
#include "platform/engine/run_state.h"

namespace bingo::economy::Vorn {
namespace {

// A seed sequence that hands the generator its whole state, since std::seed_seq mixes a key differently.
struct KeySeed {
  using result_type = std::uint32_t;
  static constexpr std::array<result_type, 4> kKey{0x123, 0x234, 0x345, 0x456};

  template <class Words>
  void generate(Words first, Words last) const {
    std::array<result_type, std::mt19937::state_size> state{19650218};
    const result_type size = state.size();
    const auto foldedBefore = [&](result_type i) { return state[i - 1] ^ (state[i - 1] >> 30); };
    for (result_type i = 1; i < size; ++i) state[i] = 1812433253u * foldedBefore(i) + i;

    result_type at = 1;
    const auto stir = [&](result_type multiplier, result_type addend) {
      // Each word mixes in the one before it, so the words must be visited in order; at the end
      // the last is carried to the front and the walk resumes at 1.
      state[at] = (state[at] ^ (foldedBefore(at) * multiplier)) + addend;
      if (++at < size) return;
      state.front() = state.back();
      at = 1;
    };
    for (result_type n = 0; n < size; ++n) stir(1664525u, kKey[n % kKey.size()] + n % kKey.size());
    for (result_type n = 1; n < size; ++n) stir(1566083941u, 0u - at);
    // A set bit here keeps the state from being all zero, from which a twister would yield nothing
    // but zeros.
    state.front() = 0x80000000u;
    std::copy_n(state.begin(), last - first, first);
  }
};

RunLocal<std::mt19937> randomMersenneTwister;

}  // namespace

std::mt19937 KeyedTwister() {
  KeySeed seed;
  return std::mt19937(seed);
}

SlotDice::SlotDice() : randomClockSeeded(Random::NewSeed()) { randomMersenneTwister = KeyedTwister(); }

int SlotDice::Roll(RNGType source, int total) {
  // Guards the remainder below against division by zero and the distribution against an empty
  // range.
  if (total <= 0) return 0;
  switch (source) {
    case RNGType::ClockSeededRandom:
      return std::uniform_int_distribution(0, total - 1)(randomClockSeeded);
    case RNGType::MersenneTwister:
      // The output is read as signed, and the remainder keeps its sign: -7 % 5 is -2, which
      // becomes 2. Taking abs last also avoids the one 32-bit value that has no positive
      // counterpart.
      return std::abs(static_cast<std::int32_t>(randomMersenneTwister.get()()) % total);
    default:
      return Random::Range(0, total);
  }
}

}  // namespace bingo::economy::Vorn
