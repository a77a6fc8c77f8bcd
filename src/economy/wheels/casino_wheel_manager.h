// The casino's fortune wheel: every spin is paid for in coins.
#pragma once

#include "economy/wheels/wheel_manager.h"

namespace bingo::economy {

class CasinoWheelManager : public WheelManager {
 public:
  void SpinWheel() override;
  void SetAmountOfRewardFromSpin(int amount) override { PayPrize(amount); }
  void WheelIsDoneSpinning() override { SetupSpinButton(SpinType::Purchase); }

  bool UserHasEnoughCurrencyToSpin() const;
  void ChargeUserForSpin();
  void SetUpCostPerSpinDisplay();

 protected:
  void OnEnable() override;
};

}  // namespace bingo::economy
