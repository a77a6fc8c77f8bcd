// How the coming round was entered. Kept across scenes, never saved.
#pragma once

#include "platform/engine/run_state.h"

namespace bingo::core {

struct GameStats {
  static inline RunLocal<bool> InstantGame;
  // Set with InstantGame by its tap, until the game scene takes it: the instant game's own gems are paid with
  // the tickets.
  static inline RunLocal<bool> InstantGameUnpaid;
  static inline RunLocal<bool> TutorialGame;
  static inline RunLocal<bool> EasyGame;
};

}  // namespace bingo::core
