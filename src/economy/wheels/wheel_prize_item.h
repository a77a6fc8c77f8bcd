// One prize tile on a wheel.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace bingo::economy {

class WheelPrizeItem : public Component {
 public:
  // The amount that a win pays. The shown text is set apart from it, so both need the same number.
  void SetPrizeAmount(int amount) { prizeAmount = amount; }
  int GetPrizeAmount() const { return prizeAmount; }
  void SetPrizeAmountToDisplay(int amount) { Find("Text").SetText(std::to_string(amount)); }
  void SetPrizeImage(std::string_view picture) { Find("Image").SetPicture(picture); }
  std::string GetPrizeImage() const { return Find("Image").Picture(); }
  // Half a second, the same as the beat the wheel waits before it shows the winning picture.
  void fadeOut() { node().FadeTo(0, 0.5f); }
  void fadeIn() { node().FadeTo(1, 0.5f); }

 private:
  int prizeAmount = 0;
};

}  // namespace bingo::economy
