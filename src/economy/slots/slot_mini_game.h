// The slot machine's window, in the casino and in the waiting room: it takes the price and pays the prize.
#pragma once

#include <string>

#include "economy/casino/bar_guard.h"
#include "platform/engine/component.h"

namespace bingo::economy {

namespace Vorn {
class SlotGame;
}

class SlotMiniGame : public Component {
 public:
  void OnSpinClick();
  // Ignored during a spin. The casino's window is put away; any other is destroyed.
  void Close();
  // The round is about to start: no more spins, and the window goes once the running one has paid.
  void OnSlotExit();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void PaySpin();
  void OnReelStop();
  void OnSlotWin(int prizeId);
  void OnSpinEnd();
  void OnValueChanged(const std::string& key, int value);
  void ResetSlot();
  void PlayReelSpinSound();
  void UpdateSpinButton();
  void PutAway();
  void SetSpinning(bool spinning);
  Node PrizeDisplay(int prizeId) const;

  Ref<Vorn::SlotGame> Slot;
  BarGuard barGuard_;
  int spinPrice = 0;
  int reelStopIndex = 0;
  int lastWinPrize = -1;
  // Coins credited at the tap, to be counted when the reels stop.
  int paidPrize_ = 0;
  bool readyForExit = false;
  bool isSpinning = false;
};

}  // namespace bingo::economy
