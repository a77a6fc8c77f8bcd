// What the menu's bars show: balances, XP, timers and the badge.
#include <algorithm>

#include "core/common/text_forms.h"
#include "core/events/event_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/clock.h"
#include "platform/services/settings_store.h"
#include "progression/achievements/achievement_toast.h"
#include "round/gameover/game_over_controller.h"
#include "shell/counters/reward_effect.h"
#include "shell/counters/text_handler.h"
#include "shell/menu/free_spin_button.h"
#include "shell/menu/menu_canvas.h"
#include "shell/rules/badges.h"
#include "shell/rules/menu_timers.h"

namespace bingo::shell {
namespace {

using core::EventManager;
using core::FBKeys;
using core::GameSettings;
using core::PlayerProfile;

constexpr char gainSFX[] = "Sounds/Effects/gainSFX";
constexpr char looseSFX[] = "Sounds/Effects/looseSFX";

// Both the immediate and the held credits go through these paths, so they act on the same label.
constexpr char coinCounter[] = "Topbar/TicketCurrency/TicketCurrency";
constexpr char gemCounter[] = "Topbar/Gems/Gems";

}  // namespace

void MenuCanvas::UpdateCoin(int amount, bool bIncrement, int currentValue) {
  UpdateCounter(coinCounter, amount, bIncrement, currentValue);
}

void MenuCanvas::UpdateGem(int amount, bool bIncrement, int currentValue) {
  UpdateCounter(gemCounter, amount, bIncrement, currentValue);
}

// The sound follows `bIncrement`, not the sign of `amount`. No balance is written here: the caller
// passes it in as `currentValue`, and this only sets the display in motion.
void MenuCanvas::UpdateCounter(std::string_view counter, int amount, bool bIncrement, int currentValue) {
  core::SoundManager::Instance->PlayOneShotClipAt(bIncrement ? gainSFX : looseSFX);
  Find(counter).GetComponent<TextHandler>()->AnimationText(amount, bIncrement, currentValue);
}

Ref<TextHandler> MenuCanvas::CoinCounter() const { return Find(coinCounter).GetComponent<TextHandler>(); }

Ref<progression::AchievementToast> MenuCanvas::Toast() const {
  return Find("AchievementToast").GetComponent<progression::AchievementToast>();
}

Ref<TextHandler> MenuCanvas::GemCounter() const { return Find(gemCounter).GetComponent<TextHandler>(); }

// No sound yet; that waits for CountHeldCoin, when the gain is brought to the player's notice.
void MenuCanvas::CreditCoinHeld(int amount) { CoinCounter()->HoldGain(amount); }

// Silent when nothing is held: the label shows the whole balance already.
void MenuCanvas::CountHeldCoin(int amount) {
  if (CoinCounter()->CountHeld(amount)) core::SoundManager::Instance->PlayOneShotClipAt(gainSFX);
}

void MenuCanvas::HoldAwards(const Component& holder) { heldAwards_.Hold(holder); }

// Shows the released awards at once instead of leaving them to the next Update.
void MenuCanvas::ShowHeldAwards(const Component& holder) {
  heldAwards_.Release(holder);
  ShowReleasedAwards();
}

// During a toast, a later award takes its place.
void MenuCanvas::ShowReleasedAwards() {
  // The awards are taken out of the holder, not just read. Update comes here each frame and would
  // otherwise announce the same ones again.
  const auto awards = heldAwards_.TakeReleased();
  if (awards.empty()) return;
  for (const core::UnlockedAchievement& award : awards) Toast()->Announce(award);
  // Held awards are left out of the badge, so it must be counted again once they have been shown.
  UpdateNotificationCounter();
}

void MenuCanvas::CreditGemHeld(int amount) { GemCounter()->HoldGain(amount); }

void MenuCanvas::CountHeldGem(int amount) {
  if (GemCounter()->CountHeld(amount)) core::SoundManager::Instance->PlayOneShotClipAt(gainSFX);
}

void MenuCanvas::ShowRewardEffect(Vec2 position, int cost, bool held) {
  const Node effect = Create("rewardPrefab");
  // The effect appears 100 units along y from the given point: {40, 200} becomes {40, 300}.
  effect.SetCanvasPosition(position + Vec2{0, 100});
  effect.GetComponent<RewardEffect>()->SetRewardAmount(cost);
  held ? CountHeldGem(cost) : UpdateGem(cost, true, PlayerProfile::Instance->Gems);
}

void MenuCanvas::UpdateXPSlider() {
  const LevelShown shown = LevelOnShow();
  // The span belongs to the level on show, so a held level keeps its own XP text even when the
  // profile has moved on.
  const int span = GameSettings::instance->XP_RequiredToReachNextLevel(shown.level);
  // A span of -1 means that there is no next level. The bar is then pinned at 99 out of 100
  // instead of following the progress, and the text changes to match.
  const bool atTop = span == -1;
  const float fill = (atTop ? 99 : shown.progress) / 100;
  Find("Topbar/Slider").SetFill(fill);
  sideMenu_.ShowLevelProgress(fill,
                              atTop ? " Maximum Level Reached" : fmt::format("XP to next Level : {}", span));
}

// Redraws straight away, both when a level is held and when it is let go.
void MenuCanvas::HoldLevel(std::optional<LevelShown> shown) {
  levelHeld_ = shown;
  UpdateXPSlider();
}

core::Menu::LevelShown MenuCanvas::LevelOnShow() const {
  const PlayerProfile& player = *PlayerProfile::Instance;
  // value_or builds its argument even when a level is held, so the profile has to exist in either
  // case.
  return levelHeld_.value_or(LevelShown{player.Level, player.CurrentLevelProgress, player.XP});
}

void MenuCanvas::UpdateNotificationCounter() {
  PlayerProfile& player = *PlayerProfile::Instance;
  // Awards still held have not been shown, so the badge leaves them out: 3 counted and 1 held
  // gives 2. The floor of 0 keeps 1 counted and 2 held from giving -1.
  AwardNotificationCounter = std::max(
      GetAwardNotificationCounter(player, GameSettings::instance->AchvItems) - heldAwards_.Count(), 0);
  CollectionNotificationCounter = GetCollectionNotificationCounter(player);
  bottomBar_.ShowBadge(AwardNotificationCounter + CollectionNotificationCounter);
}

void MenuCanvas::OnAchievementUnlocked(const core::UnlockedAchievement& unlockAch) {
  // Keep answers whether the award was held back; the toast shows it now only if it was not.
  if (!heldAwards_.Keep(unlockAch)) Toast()->Announce(unlockAch);
  // While a GameOverController is in the scene, the handler ends here: the status, the events and
  // the badge below are not touched.
  if (Scene::Find<round::GameOverController>()) return;
  PlayerProfile& player = *PlayerProfile::Instance;
  // The same index is stored as the unlocked stage and picks the reward further down, so it must
  // be a valid position in RewardAmount.
  const int stage = unlockAch.UnlockIndex;
  player.AchievementUnlockedStatus.Set(unlockAch.AchItem.AchType, stage);
  EventManager::TriggerUpdateIntValueEvent(FBKeys::ACHIEVEMENTS_COMPLETED, player.AchievementsCompleted);
  if (unlockAch.AchItem.AchType == core::AchievementType::STAGES_COMPLETED) {
    Log::Info("Stage Completed & Toast Shown But & Index = {}", stage);
  }
  EventManager::TriggerCollectPlaceNotification(core::ItemCollectedPlace::OTHER_SCREEN_ACHIEVEMENT,
                                                core::CollectedItemType::GEMS,
                                                unlockAch.AchItem.RewardAmount.at(stage));
  // Counted last, after the stage has been recorded and the award possibly held, as both enter
  // into the number.
  UpdateNotificationCounter();
}

// Adds the seconds since LaunchTime, then moves LaunchTime up to now, so repeated calls count no
// second twice. Launched at 10:00, a call at 10:05 adds 300 and another at 10:06 adds 60.
void MenuCanvas::LogPlayingTime() {
  PlayerProfile& player = *PlayerProfile::Instance;
  const DateTime now = Calendar::UtcNow();
  // A clock put back takes no play time away.
  player.gamePlayTime += static_cast<float>(std::max(now.SecondsSince(player.LaunchTime), 0.0));
  player.TotalTimePlayed = TimeSpanText(player.gamePlayTime);
  player.LaunchTime = now;
  EventManager::TriggerUpdateFloatValueEvent(FBKeys::GAME_PLAY_TIME, player.gamePlayTime);
  EventManager::TriggerUpdateStringValueEvent(FBKeys::TOTAL_TIME_PLAYED, player.GetTotalTimePlayed());
}

bool MenuCanvas::IsFreeSpinAvailable() const {
  // The spin is free when no countdown is left to show. The stamp holds local ticks, hence
  // LocalNow.
  return !FreeSpinCountdown({PlayerProfile::Instance->dailySpinTime}, Calendar::LocalNow());
}

void MenuCanvas::ResetDailySpin() {
  Log::Info("Reset Daily Spin");
  // Stamped and saved before the button is told to schedule, so that a countdown worked out from
  // the stamp starts at this spin.
  PlayerProfile::Instance->dailySpinTime = Calendar::LocalNow().ticks;
  PlayerProfile::Instance->SaveDailySpinTimer();
  if (const auto button = Scene::Find<FreeSpinButton>()) button->ScheduleCountdown();
}

void MenuCanvas::ScheduleTimer() {
  Log::Info("Timer scheduled");
  // One day is added to local time and the result converted, because Update compares in UTC. At
  // 18:00 on Monday in a zone two hours ahead of UTC, this gives 16:00 UTC on Tuesday.
  expiryTime = Calendar::ToUtc({Calendar::LocalNow().ticks + DateTime::kTicksPerDay});
  // SetUpMapButtons reads this key back the next time the map awakes.
  Settings().SetString(kDailyBonusKey, core::EncodeTimestamp(expiryTime));
  Settings().Flush();
}

}  // namespace bingo::shell
