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

// The credit waits until the advertisement has gone and the wheel is at rest.
void LuckyWheelManager::Update() {
  if (!AdManager::HasFreeSpinCredit() || Application::IsPaused() || !wheel->IsAtRest()) return;
  AdManager::ResetSpinCredit();
  spinUnderWay_ = SpinType::Ads;
  SpinTheWheel();
}

void LuckyWheelManager::SpinWheel() {
  if (!wheel->IsAtRest() || AdManager::HasFreeSpinCredit()) return;
  if (!UserIsEligibleToSpin()) return ShowState(SpinType::None);
  if (!freeSpin) return ShowAdForSpin();
  spinUnderWay_ = SpinType::Free;
  SpinTheWheel();
  // Granted first, so that the stamp's save holds the three spins too.
  MultiSpinBuySuccessful();
  GetMenuCanvas()->ResetDailySpin();
}

void LuckyWheelManager::SetAmountOfRewardFromSpin(int amount) {
  PayPrize(WithStreakBonus(amount, PlayerProfile::Instance->DailyStreakBonus));
}

bool LuckyWheelManager::UserIsEligibleToSpin() const {
  return freeSpin || PlayerProfile::Instance->wheelSpinCount > 0;
}

void LuckyWheelManager::DetermineSpinButtonState() {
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
  if (IsActiveAndEnabled()) DetermineSpinButtonState();
}

void LuckyWheelManager::MarkSpin() {
  int& left = PlayerProfile::Instance->wheelSpinCount;
  const SpinType paidWith = std::exchange(spinUnderWay_, SpinType::None);
  if (paidWith == SpinType::Free) freeSpin = false;
  if (paidWith == SpinType::Ads && left > 0) {
    core::EventManager::TriggerUpdateIntValueEvent(core::FBKeys::WHEEL_SPIN_COUNT, --left);
  }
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
