// How the coming round was entered. Kept across scenes, never saved.
#pragma once

#include "platform/engine/run_state.h"

namespace bingo::core {

struct GameStats {
  static inline RunLocal<bool> InstantGame;
  static inline RunLocal<bool> TutorialGame;
  static inline RunLocal<bool> EasyGame;
};

}  // namespace bingo::core
