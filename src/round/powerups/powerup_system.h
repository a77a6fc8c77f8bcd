// The power-up bar: good daubs charge it, gems fire it. It also places the round's special squares.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/component.h"

namespace bingo::round {

class PowerupSystem : public Component {
 public:
  // After every good daub, whoever made it.
  void OnStrikeResultSuccess();
  void PlayPassivePowerUpLoopType();

  // --- The stage panel ---
  void ShowUserCount(int tickets, int players);
  void UpdateBingoRemaining(int remaining);

  // The round's charm. The end of the round clears it once it has been paid out.
  core::PassivePowerupType CurrentPassivePowerupType = core::PassivePowerupType::NONE;
};

}  // namespace bingo::round
