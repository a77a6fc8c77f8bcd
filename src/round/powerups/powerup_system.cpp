#include "round/powerups/powerup_system.h"

namespace bingo::round {

void PowerupSystem::OnStrikeResultSuccess() {}
void PowerupSystem::PlayPassivePowerUpLoopType() {}
void PowerupSystem::ShowUserCount(int /*tickets*/, int /*players*/) {}
void PowerupSystem::UpdateBingoRemaining(int /*remaining*/) {}

}  // namespace bingo::round
