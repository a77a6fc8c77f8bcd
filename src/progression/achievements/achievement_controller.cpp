/*
 * Builds the awards page each time it is enabled and pays out gems when an earned row is clicked.
 * Enabling first writes the scene's pending unlocks into the profile, then turns every stage of
 * every configured achievement into an item, sorts the earned ones to the front and hands the list
 * to a routine that makes the rows over several frames. The profile's unlocked status decides what
 * is earned, and its collected status, indexed by `flatIndex`, decides what can still be claimed.
 */
#include "progression/achievements/achievement_controller.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/common/debug_log.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "progression/achievements/achievement_rules.h"
#include "progression/achievements/achievements.h"
#include "progression/profile/user_profile.h"

namespace bingo::progression {
namespace {

using core::EventManager;
using core::FBKeys;
using core::PlayerProfile;
using core::SoundManager;

constexpr char sfxcollect[] = "Sounds/Effects/sfxcollect";
// A screenful of rows is made at once and the rest over the next frames, so that the page opens without a
// wait.
constexpr int kFirstRows = 8;
constexpr int kRowsPerFrame = 4;
// In the shortest window.
constexpr int kRowsInView = 5;

// The names are looked up by the enum's numeric value, so their order must follow the enum. A
// value out of range throws.
const char* NameOf(core::AchievementType type) {
  constexpr std::array<const char*, core::kAchievementTypes> kNames{
      "GAMES_PLAYED",          "BINGO_WON",       "AWARDS_EARNED",    "TOTAL_COINS_HELD",
      "TOTAL_GEMS_HELD",       "STAGES_UNLOCKED", "STAGES_COMPLETED", "SHADOW_CARD_UNLOCKED",
      "FOURCORNER_BINGOS_WON", "SLOT_GAME_SPINS", "WHEEL_SPINS",      "SCRATCH_COUNT",
      "PUZZLES_COMPLETE"};
  return kNames.at(static_cast<int>(type));
}

}  // namespace

void AchievementController::OnEnable() {
  CheckForUnlockedAchievements();
  InitAchieventList();
}

// Takes the rows away so that the next `OnEnable` does not add a second set below them.
void AchievementController::OnDisable() {
  for (const Node& row : allItemList.Children()) {
    row.SetActive(false);
    row.Destroy();
  }
}

void AchievementController::CheckForUnlockedAchievements() const {
  const auto achievement = Scene::Find<Achievements>();
  if (!achievement) return;
  auto& status = PlayerProfile::Instance->AchievementUnlockedStatus;
  for (const core::UnlockedAchievement& unlocked : achievement->UnlockedList) {
    const core::AchievementItem& item = unlocked.AchItem;
    core::DebugLog("Unlock Type: {}, Unlock index: {}, Amount: {}", NameOf(item.AchType),
                   unlocked.UnlockIndex, item.ItemCount.at(unlocked.UnlockIndex));
    // The maximum keeps an older entry from lowering the record: with 3 recorded, an unlock of
    // stage 2 leaves 3.
    status.Set(item.AchType, std::max(status[item.AchType], unlocked.UnlockIndex));
    EventManager::TriggerUpdateIntArrayValueEvent(FBKeys::ACHIEVEMENT_UNLOCKED_STATUS, status.values());
  }
  achievement->Reset();
}

void AchievementController::InitAchieventList() {
  const PlayerProfile& player = *PlayerProfile::Instance;
  std::vector<AchListItem> items;
  for (const core::AchievementItem& item : core::GameSettings::instance->AchvItems) {
    const int status = player.AchievementUnlockedStatus[item.AchType];
    core::DebugLog("Current Stage: {}, no: {}", NameOf(item.AchType), status);
    for (int stage = 0; stage < item.StageCount(); ++stage) {
      // The position over all achievements in configured order, taken before the sorting below. If
      // the first has three stages, the second starts at 3. Saved collected flags use this index,
      // so reordering achievements or inserting stages would attach them to other awards.
      const int flatIndex = static_cast<int>(items.size());
      const bool earned = item.IsStageEarned(stage, status);
      items.push_back({item.Icons[stage], StageCaption(item, stage), item.RewardAmount[stage], flatIndex,
                       earned, earned && !player.AchievementCollectedStatus[flatIndex]});
    }
  }
  allItemList.Call("scrollToTop");
  // Stable, so both halves keep the configured order. The result points at the first locked item,
  // and its distance from the start is the number earned: with 4 earned of 10, the summary reads
  // "4 of 10 awards earned".
  const auto locked = std::stable_partition(items.begin(), items.end(), std::mem_fn(&AchListItem::earned));
  Find("Summary").SetText(fmt::format("{} of {} awards earned", locked - items.begin(), items.size()));
  if (std::any_of(items.begin(), locked, std::mem_fn(&AchListItem::collectable)))
    SoundManager::Instance->PlayUnlockItemSFX();
  StartRoutine(RefreshAchievementList(std::move(items)));
}

// Takes the items by value because the routine outlives the call that started it. With 20 items it
// adds 8, 4, 4, 4 rows, with a frame between the batches.
Routine AchievementController::RefreshAchievementList(std::vector<AchListItem> items) {
  int room = kFirstRows;
  for (const AchListItem& item : items) {
    AddRow(item);
    if (--room > 0) continue;
    room = kRowsPerFrame;
    co_await NextFrame();
  }
  // Late in the game, what is new lies under dozens of collected rows.
  const auto first = std::find_if(items.begin(), items.end(), std::mem_fn(&AchListItem::collectable));
  const int row = static_cast<int>(first - items.begin());
  // Rows 0 to 4 are in view already, so the list stays put for them. For row 12 it glides to 11,
  // which leaves one collected row above as context.
  if (first != items.end() && row >= kRowsInView) allItemList.Call("glideToRow", {row - 1});
}

void AchievementController::AddRow(const AchListItem& item) {
  Properties look{{"objectName", item.displayName}, {"caption", item.displayName}, {"icon", item.icon}};
  if (!item.earned) {
    allItemList.Instantiate("progression/achievements/LockedAward", look);
    return;
  }
  look.emplace_back("reward", fmt::format("+{}", item.prize));
  look.emplace_back("collected", !item.collectable);
  const Node row = allItemList.Instantiate("progression/achievements/EarnedAward", look);
  // The handler copies the prize and index, since `item` belongs to the routine's list, which is
  // gone by the time of most clicks. Locked rows returned above and get no handler.
  OnClick(row,
          [this, row, prize = item.prize, index = item.flatIndex] { ClickedAchievement(prize, row, index); });
}

void AchievementController::ClickedAchievement(int amount, const Node& row, int flatIndex) const {
  PlayerProfile& player = *PlayerProfile::Instance;
  const auto menu = core::Menu::Current();
  // Checked before anything is marked, so an award that would pass the limit stays collectable. A
  // sum exactly at the limit is accepted, and the saturating sum cannot wrap round to a small
  // number.
  if (core::SaturatingAdd(player.Gems, amount) > core::GameConst::MAX_GEMS) return menu->ShowMaxGemPopUp();

  player.AchievementCollectedStatus.Set(flatIndex, true);
  EventManager::TriggerUpdateBoolArrayValueEvent(FBKeys::ACHIEVEMENT_COLLECTED_STATUS,
                                                 player.AchievementCollectedStatus.values());
  row.Set("collected", true);
  row.Trigger("collect");
  SoundManager::Instance->PlayOneShotClipAt(sfxcollect);
  menu->UpdateGem(amount, true, player.Gems);
  // After the gems, which may themselves unlock a stage.
  menu->UpdateNotificationCounter();
  node().GetComponentInParent<UserProfile>()->UpdateAwardNotificationCounter();
}

}  // namespace bingo::progression
