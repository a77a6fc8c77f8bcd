// The disc of a prize wheel: it spins, picks the segment under the pointer and presents the prize.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace bingo::economy {

class WheelManager;
class WheelPrizeItem;

class Wheel : public Component {
 public:
  void SetController(WheelManager* controller);
  void SetPrizeValues(const std::vector<int>& prizes);
  // Non-zero asks for a spin on the next frame. Refused unless the wheel is at rest. Where it lands is drawn
  // now, and the controller is paid the winning tile's amount before this returns.
  void SpinWheel(int spinCredit);
  void RestartWheelSpin() { ResetSpinWheel(); }
  void ResetSpinWheel();

  // From the request until the end of the win animation.
  bool IsSpinning() const { return hasSpinCredit || bWheelSpinning; }
  // Not spinning, and the last prize has been cleared away.
  bool IsAtRest() const { return !IsSpinning() && !IsInvoking(&Wheel::ResetSpinWheel); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Turn();
  Routine Spin();
  Routine PresentPrize();

  Ref<WheelManager> wheelController;
  std::vector<Ref<WheelPrizeItem>> prizeItems;
  Node winImage;
  // Counter-clockwise degrees. The picture follows it on a spring, so it never wraps round.
  float rotation = 0;
  bool hasSpinCredit = false;
  bool bWheelSpinning = false;
  // The drawn spin: its steps, and the segment they end on.
  int randomValue = 0;
  int winIndex = 0;
};

}  // namespace bingo::economy
