/*
 * Names a round's state from a table in enum order.
 */
#include "core/common/game_state.h"

#include <array>

namespace bingo::core {

std::string_view ToString(GameState state) {
  static constexpr std::array kNames{"GAME_IDLE",    "GAME_INIT", "WAITING_FOR_PLAYERS", "GAME_START",
                                     "GAME_RUNNING", "GAME_OVER", "NEXT_ROUND"};
  // As an unsigned number a negative state becomes huge, so one comparison rejects both ends.
  const auto index = static_cast<std::size_t>(state);
  return index < kNames.size() ? kNames[index] : "UNKNOWN";
}

}  // namespace bingo::core
