#include "economy/wheels/casino_wheel_manager.h"

#include "core/common/game_const.h"
#include "core/common/saturate.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "economy/wheels/wheel.h"

namespace bingo::economy {
namespace {

using core::EventManager;
using core::PlayerProfile;

constexpr int kSpinPrice = core::GameConst::CASINO_SLOT_COST;

}  // namespace

void CasinoWheelManager::OnEnable() {
  ScaleWheelDependingOnScreenSize();
  wheel->SetPrizeValues({50, 300, 25, 200, 75, 500, 10, 100});
  WheelIsDoneSpinning();
  SetUpWheel();
  SetUpCostPerSpinDisplay();
}

// The price, the count and the drawn prize in one save. The spin's own award is shown at once, before the
// prize holds back the awards that it unlocks.
void CasinoWheelManager::SpinWheel() {
  if (!wheel->IsAtRest() || !UserHasEnoughCurrencyToSpin()) return;
  const PlayerProfile::SavedTogether together;
  ChargeUserForSpin();
  EventManager::TriggerUpdateIntValueEvent(core::FBKeys::TOTAL_WHEELSPINS,
                                           core::AddTo(PlayerProfile::Instance->TotalWheelSpins, 1));
  EventManager::TriggerAchievement(core::AchievementType::WHEEL_SPINS);
  SpinTheWheel();
}

bool CasinoWheelManager::UserHasEnoughCurrencyToSpin() const {
  return PlayerProfile::Instance->Coins >= kSpinPrice;
}

void CasinoWheelManager::ChargeUserForSpin() {
  GetMenuCanvas()->UpdateCoin(kSpinPrice, false, PlayerProfile::Instance->Coins);
}

void CasinoWheelManager::SetUpCostPerSpinDisplay() {
  const Node cost = Find("Wheel/Cost");
  cost.SetActive(true);
  cost.SetText(std::to_string(kSpinPrice));
  DisableLowerText();
}

}  // namespace bingo::economy
