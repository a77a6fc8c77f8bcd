// The lucky wheel: a free spin an hour, then three for advertisements. The login streak multiplies the prize.
#pragma once

#include "economy/wheels/wheel_manager.h"

namespace bingo::economy {

class LuckyWheelManager : public WheelManager {
 public:
  // The menu sets it before each showing.
  bool freeSpin = false;

  void SpinWheel() override;
  void SetAmountOfRewardFromSpin(int amount) override;
  void WheelIsDoneSpinning() override { MarkSpin(); }

  bool UserIsEligibleToSpin() const;
  void DetermineSpinButtonState();
  void ShowAdForSpin();
  // Sets the advertisement spins to three. It does not save the record.
  void MultiSpinBuySuccessful();
  void SetAmountOfFreeAdSpinsForUser() { MultiSpinBuySuccessful(); }
  void MarkSpin();
  void SetUpDailyStreakUI();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void ShowState(SpinType state);

  // What the running spin was paid with. `freeSpin` cannot tell: reopening the panel rewrites it.
  SpinType spinUnderWay_ = SpinType::None;
};

}  // namespace bingo::economy
