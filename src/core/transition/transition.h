// The curtain itself: it fades in over the scene and takes every tap while it is there.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"

namespace bingo::core {

class Transition : public Component {
 public:
  // A call while the curtain is already closing only changes where it leads, so a scene is loaded once.
  static void LoadLevel(std::string_view scene, float duration, std::string_view cover,
                        std::string_view loading);
  static void PlayLevel(const Node& shown, float duration, std::string_view cover, std::string_view loading);
  static bool IsLeavingScene() { return static_cast<bool>(leaving_); }

 private:
  static Ref<Transition> Make(std::string_view cover, std::string_view loading);
  Routine RunFade(float duration);
  Routine RunReveal(Node shown, float duration);
  Routine Fade(float from, float to, float seconds);

  static inline RunLocal<Ref<Transition>> leaving_;
  std::string scene_;
};

}  // namespace bingo::core
