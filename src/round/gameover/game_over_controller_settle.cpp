// A round settled before its end screen is through: what the sequence has yet to pay is paid at once.
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "round/gameover/game_end_collect_item.h"
#include "round/gameover/game_end_rewards.h"
#include "round/gameover/game_over_controller.h"
#include "round/gameover/item_records.h"
#include "round/gameover/level_record.h"
#include "round/gameover/round_rewards.h"
#include "round/gameover/shadow_card_panel.h"
#include "round/scene/level_setting.h"

namespace bingo::round {

using core::PlayerProfile;
using Kind = core::CollectedItemType;

void GameOverController::Settle() {
  if (std::exchange(settled_, true)) return;
  Log::Info("Settling the round");
  // The bar goes on from where the round found the record.
  StartLevelBar();
  // The awards that the settling unlocks wait for the screen to show what unlocked them.
  if (!ended_) core::Menu::Current()->HoldAwards(*this);
  SettleItems();
  SettleXp();
  if (!ended_) newShadowCards_ = HoldNewShadowCards(*Scene::Find<LevelSetting>());
  PlayerProfile::SaveUserToMemory();
}

void GameOverController::SettleAndStop() {
  Settle();
  stopped_ = true;
  CancelInvoke();
  StopAllRoutines();
}

// The popup on show, then the kinds that the item phase has not reached, each as that phase would.
void GameOverController::SettleItems() {
  for (const Node& child : node().Children()) {
    if (const auto popup = child.GetComponent<GameEndCollectItem>()) popup->Settle();
  }
  const RoundTally& tally = GameEndRewards::Tally();
  for (int next = collectedItem + 1; next <= static_cast<int>(Kind::PUZZLE_SQUARES); ++next) {
    const auto kind = static_cast<Kind>(next);
    const int amount = RecordItem(kind, tally);
    if (amount < 1) continue;
    if (kind == Kind::CHEST_OPEN_POWERUP_ITEM) {
      grantedPowerup_ = GrantChestPowerups(amount);
      continue;
    }
    const bool gemsFit = HoldReward(RewardOf(kind, amount));
    if (kind == Kind::TREASURE_CHESTS) chestGemsFit_ = gemsFit;
  }
}

// From where the bar stands, or from the record's progress when it has not started.
void GameOverController::SettleXp() {
  CountXp();
  if (xpAdded_ || xpLines_.empty()) return;
  // The bars go on showing the level that the screen has counted.
  const PlayerProfile& player = *PlayerProfile::Instance;
  core::Menu::Current()->HoldLevel(
      core::Menu::LevelShown{player.Level, player.CurrentLevelProgress, player.XP});
  const int xp = TotalXp(xpLines_);
  const int span = core::GameSettings::instance->XP_RequiredToReachNextLevel();
  if (barTarget_) {
    CarryLevel(*barTarget_);
  } else if (span != -1) {
    CarryLevel(ProgressTarget(PlayerProfile::Instance->CurrentLevelProgress, xp, span));
  }
  AddRoundXp(xp);
}

}  // namespace bingo::round
