/*
 * Runs the wheel that is spun free or for a watched advertisement. The button goes through
 * SpinWheel, which either starts the free spin or shows an advertisement; the credit that this
 * earns is picked up by Update, which starts the spin itself. spinUnderWay_ remembers which kind
 * is running until the wheel is done and MarkSpin clears it. freeSpin and wheelSpinCount then
 * decide the next state of the button.
 */
#include "economy/wheels/lucky_wheel_manager.h"

#include "core/common/game_const.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "economy/ads/ad_manager.h"
#include "economy/purchases/iap_manager.h"
#include "economy/wheels/wheel.h"
#include "economy/wheels/wheel_rules.h"
#include "platform/engine/application.h"

namespace bingo::economy {

using core::PlayerProfile;

void LuckyWheelManager::Awake() {
  // The base finds the wheel and the button, which OnEnable and Start use.
  WheelManager::Awake();
  OnClick(Find("Wheel/BuySpins"), [] { IAPManager::instance->BuyMultiSpin(); });
  IAPManager::MultiSpinBought.Add(this, &LuckyWheelManager::MultiSpinBuySuccessful);
}

void LuckyWheelManager::OnEnable() {
  SetUpWheel();
  DetermineSpinButtonState();
}

void LuckyWheelManager::Start() {
  const int cityId = PlayerProfile::Instance->GetLastUnlockedCity()->GetModelId();
  wheel->SetPrizeValues(
      LuckyPrizes(core::GameConfig::Instance->GetCityModel(cityId)->GetBaseBingoCardCost()));
  SetUpDailyStreakUI();
}

// The credit waits until the advertisement has gone and the wheel is at rest. The spin is taken and its
// prize paid in one save, so that a kill before the landing can neither keep the spin nor lose the prize.
void LuckyWheelManager::Update() {
  if (!AdManager::HasFreeSpinCredit() || Application::IsPaused() || !wheel->IsAtRest()) return;
  // Spent before the spin, so that a later frame does not start another from the same credit.
  AdManager::ResetSpinCredit();
  const PlayerProfile::SavedTogether together;
  spinUnderWay_ = SpinType::Ads;
  SpinTheWheel();
  int& left = PlayerProfile::Instance->wheelSpinCount;
  if (left > 0) core::EventManager::TriggerUpdateIntValueEvent(core::FBKeys::WHEEL_SPIN_COUNT, --left);
}

// The hour, the three spins it brings and the prize reach the disk together.
void LuckyWheelManager::SpinWheel() {
  // A waiting credit blocks the button, because Update is about to use it for a spin.
  if (!wheel->IsAtRest() || AdManager::HasFreeSpinCredit()) return;
  if (!UserIsEligibleToSpin()) return ShowState(SpinType::None);
  if (!freeSpin) return ShowAdForSpin();
  const PlayerProfile::SavedTogether together;
  spinUnderWay_ = SpinType::Free;
  SpinTheWheel();
  // Called with the free spin marked as running, so although freeSpin is still true the button
  // already shows the advertisement state, disabled until the wheel is at rest.
  MultiSpinBuySuccessful();
  GetMenuCanvas()->ResetDailySpin();
}

void LuckyWheelManager::SetAmountOfRewardFromSpin(int amount) {
  // With a streak of 2, a tile of 100 pays 150.
  PayPrize(WithStreakBonus(amount, PlayerProfile::Instance->DailyStreakBonus));
}

bool LuckyWheelManager::UserIsEligibleToSpin() const {
  return freeSpin || PlayerProfile::Instance->wheelSpinCount > 0;
}

void LuckyWheelManager::DetermineSpinButtonState() {
  // freeSpin stays true until the wheel is done, so a free spin that is still running must not be
  // offered again.
  if (freeSpin && spinUnderWay_ != SpinType::Free) return ShowState(SpinType::Free);
  ShowState(PlayerProfile::Instance->wheelSpinCount > 0 ? SpinType::Ads : SpinType::None);
}

void LuckyWheelManager::ShowState(SpinType state) {
  SetupSpinButton(state);
  const int left = PlayerProfile::Instance->wheelSpinCount;
  lowerTextParent.SetText(state == SpinType::Ads
                              ? fmt::format("{} {} left", left, left == 1 ? "spin" : "spins")
                              : "A free spin every hour");
  const Product* pack = IAPManager::instance->FindProduct(core::GameConst::MULTI_SPIN);
  node().Set("spinsPrice", pack ? pack->localizedPriceString : "");
  node().Set("offersSpins", state == SpinType::None);
}

void LuckyWheelManager::ShowAdForSpin() { AdManager::ShowRewardedAd(AdManager::RewardType::Spin); }

void LuckyWheelManager::MultiSpinBuySuccessful() {
  PlayerProfile::Instance->wheelSpinCount = core::GameConst::MAX_AMOUNT_OF_FREE_SPINS;
  // A hidden panel is brought up to date by OnEnable when it is next shown.
  if (IsActiveAndEnabled()) DetermineSpinButtonState();
}

// An advertisement's spin was taken when it started.
void LuckyWheelManager::MarkSpin() {
  // Only a free spin uses up freeSpin. If the menu sets it during an advertisement's spin, that
  // free spin is still there afterwards.
  if (std::exchange(spinUnderWay_, SpinType::None) == SpinType::Free) freeSpin = false;
  DetermineSpinButtonState();
}

void LuckyWheelManager::SetUpDailyStreakUI() {
  std::vector<std::string> bonuses;
  for (const double factor : kStreakBonus) bonuses.push_back(fmt::format("x{}", factor));
  const Node streak = Find("Wheel/Streak");
  streak.Set("bonuses", bonuses);
  streak.Set("days", StreakDays(PlayerProfile::Instance->DailyStreakBonus));
}

}  // namespace bingo::economy
