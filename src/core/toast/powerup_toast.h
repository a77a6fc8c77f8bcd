// The banner for every screen's short messages; one a scene, found by type.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace bingo::core {

class PowerupToast : public Component {
 public:
  // During a toast, another only replaces the text.
  void ShowCommonMessageToast(std::string_view str);
  // Fills "{0}" with the bingo target of the city with that index. Shows nothing in an instant game.
  void ShowPowerupToastAnimation(std::string str, int index);

 protected:
  void Awake() override;

 private:
  void PlayToastSound();
  void StopToastAnimation();

  Node banner;
  Node text;
  bool bAnimationInProgress = false;
};

}  // namespace bingo::core
