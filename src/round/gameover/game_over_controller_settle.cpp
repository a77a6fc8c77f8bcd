// A round left before its end screen is through: what the sequence has yet to pay is paid at once.
#include "core/popups/popup_left_to_right.h"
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
  if (!IsActiveAndEnabled() || std::exchange(settled_, true)) return;
  Log::Info("Settling the round");
  CancelInvoke();
  StopAllRoutines();
  SettleItems();
  SettleXp();
  if (!std::exchange(ended_, true)) PayNewShadowCards(*Scene::Find<LevelSetting>());
  PlayerProfile::SaveUserToMemory();
}

void GameOverController::ShowSettled() {
  // Their prizes are paid.
  for (const Node& child : node().Children()) {
    if (child.GetComponent<GameEndCollectItem>()) child.GetComponent<core::PopupLeftToRight>()->Close();
  }
  ShowStats();
  ShowWayOn();
}

// The popup on show, then the kinds that the item phase has not reached, each as that phase would.
void GameOverController::SettleItems() {
  for (const Node& child : node().Children()) {
    if (const auto popup = child.GetComponent<GameEndCollectItem>()) popup->Settle();
  }
  const RoundTally& tally = GameEndRewards::Tally();
  while (collectedItem < static_cast<int>(Kind::PUZZLE_SQUARES)) {
    const auto kind = static_cast<Kind>(++collectedItem);
    const int amount = RecordItem(kind, tally);
    if (amount < 1) continue;
    if (kind == Kind::CHEST_OPEN_POWERUP_ITEM) {
      GrantChestPowerups(amount);
    } else {
      PayReward(RewardOf(kind, amount));
    }
  }
}

// From where the bar stands, or from the record's progress when it has not started.
void GameOverController::SettleXp() {
  CountXp();
  if (xpAdded_ || xpLines_.empty()) return;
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
