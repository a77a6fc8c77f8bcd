// The states of a round, shared by the room, its client and the menu.
#pragma once

#include <string_view>

namespace bingo::core {

enum class GameState {
  GAME_IDLE,
  GAME_INIT,
  WAITING_FOR_PLAYERS,
  GAME_START,
  GAME_RUNNING,
  GAME_OVER,
  NEXT_ROUND,
};

// The member's name, for the log.
std::string_view ToString(GameState state);

}  // namespace bingo::core
