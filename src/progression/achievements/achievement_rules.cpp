/*
 * Decides from the profile's counters whether an achievement's next stage is due, and words the
 * caption for a stage. `NewlyReachedStage` reads the recorded stage, takes the matching figure
 * from `AchievementCounter` and compares it with that stage's threshold. It records nothing; the
 * caller must do that, or the same stage is reported again.
 */
#include "progression/achievements/achievement_rules.h"

#include "core/common/text_forms.h"
#include "core/record/player_profile.h"

namespace bingo::progression {

using core::AchievementType;

int AchievementCounter(AchievementType type, core::PlayerProfile& player) {
  switch (type) {
    case AchievementType::GAMES_PLAYED:
      return player.TotalGames;
    case AchievementType::BINGO_WON:
      return player.GetTotalBingos();
    case AchievementType::AWARDS_EARNED:
      return player.AchievementsCompleted;
    case AchievementType::TOTAL_COINS_HELD:
      return player.TotalCoins;
    case AchievementType::TOTAL_GEMS_HELD:
      return player.TotalGems;
    case AchievementType::STAGES_UNLOCKED:
      return player.GetAmountOfCitiesOwned();
    case AchievementType::STAGES_COMPLETED:
      return player.GetNumberOfCitiesCompleted();
    case AchievementType::SHADOW_CARD_UNLOCKED:
      return player.GetShadowCardUnlocked();
    case AchievementType::FOURCORNER_BINGOS_WON:
      return player.GetTotalFourCornerCountBingosOfCurrentCity();
    case AchievementType::SLOT_GAME_SPINS:
      return player.TotalSlotsSpin;
    case AchievementType::WHEEL_SPINS:
      return player.TotalWheelSpins;
    case AchievementType::SCRATCH_COUNT:
      return player.TotalScratcherCount;
    case AchievementType::PUZZLES_COMPLETE:
      return player.GetCountOfCompletedPuzzles();
  }
  // Reached only by a value outside the enum.
  return 0;
}

// Stages count from 0, and -1 or less means none is recorded. One call answers one stage: with
// thresholds 10 and 100 and a counter at 500, the first call gives stage 0, and stage 1 follows
// once 0 is recorded.
std::optional<int> NewlyReachedStage(const core::AchievementItem& item, core::PlayerProfile& player) {
  const int recorded = std::max(player.AchievementUnlockedStatus[item.AchType], -1);
  // With three stages and 2 recorded there is no next one; this also keeps the index into
  // `ItemCount` in range.
  if (recorded >= item.StageCount() - 1) return std::nullopt;
  const int stage = recorded + 1;
  const int counter = AchievementCounter(item.AchType, player);
  const int threshold = item.ItemCount[stage];
  // AWARDS_EARNED needs one more than its threshold: at 10, a counter of 10 is not enough and 11
  // is.
  const bool reached =
      item.AchType == AchievementType::AWARDS_EARNED ? counter > threshold : counter >= threshold;
  return reached ? std::optional(stage) : std::nullopt;
}

std::string StageCaption(const core::AchievementItem& item, int stage) {
  const std::string& name = item.DisplayName.at(stage);
  if (item.AchType == AchievementType::STAGES_COMPLETED) return name + " Completed!";
  if (item.AchType == AchievementType::STAGES_UNLOCKED) return name + " Unlocked!";
  const int threshold = item.ItemCount.at(stage);
  return (threshold == 1 ? "First" : core::GetGormattedAmount(threshold)) + " " + name;
}

}  // namespace bingo::progression
