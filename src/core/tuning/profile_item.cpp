/*
 * Turns the current player's record into a list of ready-made texts, one for each profile row.
 * Refresh builds the whole list and GetAmount only reads it, so a change in the record shows after
 * the next Refresh.
 */
#include "core/tuning/profile_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/data/json_view.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"

namespace bingo::core {

ProfileItem ProfileItem::Read(const JsonView& json) {
  return {json["icons"].As<std::vector<std::string>>(), json["name"].Text()};
}

void ProfileItem::Refresh(int size) {
  using std::to_string;
  PlayerProfile& player = *PlayerProfile::Instance;
  // The peaks are raised before the rows quote them: 500 coins against a peak of 300 make the peak
  // 500.
  player.MaxCoins = std::max(player.MaxCoins, player.Coins);
  player.MaxGems = std::max(player.MaxGems, player.Gems);
  const int stages = std::max(player.AchievementCollectedStatus.size(), kAchievementStages);
  // The place in this list is the row number. The favourite city must stay at 10 and the favourite
  // charm at 12, to agree with kFavouriteCityRow and kFavouriteCharmRow.
  strAmount = std::vector<std::string>{
      to_string(player.TotalGames),
      to_string(player.GetTotalBingos()),
      player.GetTotalTimePlayed(),
      fmt::format("{}/{}", GetAchievementUnlockCount(), stages),
      fmt::format("{}%", player.GetGameCollectionCompleted()),
      to_string(player.TotalCoins),
      to_string(player.MaxCoins),
      to_string(player.TotalGems),
      to_string(player.MaxGems),
      to_string(player.GetCitiesVisited()),
      player.GetFavCity(),
      to_string(player.GetNumberOfCitiesCompleted()),
      player.GetFavPassivePowerup(),
      to_string(player.GetShadowCardUnlocked()),
      to_string(player.GetTotalFourCornerCountBingosOfCurrentCity()),
      to_string(player.TotalSlotsWin),
      to_string(player.TotalScratcherCount),
      to_string(player.TotalWheelSpins),
      to_string(player.GetCountOfCompletedPuzzles()),
  };
  // A size above 19 adds empty texts, a smaller one drops the last rows, and a negative one counts
  // as 0.
  strAmount->resize(std::max(size, 0));
}

std::string ProfileItem::GetAmount(int index) {
  return index >= 0 && index < std::ssize(*strAmount) ? (*strAmount)[index] : std::string();
}

int ProfileItem::GetAchievementUnlockCount() {
  if (!GameSettings::instance) return 0;
  int earned = 0;
  for (const AchievementItem& item : GameSettings::instance->AchvItems) {
    const int status = PlayerProfile::Instance->AchievementUnlockedStatus[item.AchType];
    // Each earned stage adds 1. With status 2, a ladder of 5 stages counts stages 0, 1 and 2, so
    // 3; for STAGES_COMPLETED only stage 2 counts.
    for (int stage = 0; stage < item.StageCount(); ++stage) earned += item.IsStageEarned(stage, status);
  }
  return earned;
}

}  // namespace bingo::core
