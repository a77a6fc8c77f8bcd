// A scene's way out behind the curtain.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace bingo::core {

class SceneTransition : public Component {
 public:
  // Aims the scene's transition at `target` and performs it.
  static void FadeTo(std::string_view target);

  void PerformTransition();
  // Stays in the scene: `shown` is activated while the curtain is closed.
  void PerformTransition(const Node& shown);

  std::string scene = "<Insert scene name>";
  float duration = 1;
  std::string sprite = "Transition/cover";
  std::string loadingSprite = "Transition/loading";
};

}  // namespace bingo::core
