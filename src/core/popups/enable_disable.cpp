/*
 * Binds animation cues on the node to operations that switch off its animator, the node or both,
 * so that an animation can end itself.
 */
#include "core/popups/enable_disable.h"

#include "platform/services/settings_store.h"

namespace bingo::core {

void EnableDisable::Awake() {
  OnCue(node(), "DisableComponent", [this] { DisableComponent(); });
  OnCue(node(), "DisableComponentAndGameobject", [this] { DisableComponentAndGameobject(); });
  OnCue(node(), "DisableTicketArrow", [this] { DisableTicketArrow(); });
  OnCue(node(), "StopAnimation", [this] { StopAnimation(node().Get<int>("loopCount")); });
}

void EnableDisable::DisableComponent() { node().SetAnimatorEnabled(false); }

void EnableDisable::DisableComponentAndGameobject() {
  node().SetActive(false);
  DisableComponent();
}

void EnableDisable::DisableTicketArrow() {
  node().SetActive(false);
  Settings().SetInt("ShowArrowTutorial", 1);
  Settings().Flush();
}

void EnableDisable::StopAnimation(int count) {
  // The count starts at 1, so with `count` 3 two calls raise it to 3 and the third stops the
  // animator. A `count` of 1 or less stops it at the first call.
  if (animationCount < count) {
    ++animationCount;
    return;
  }
  DisableComponent();
  animationCount = 1;
}

}  // namespace bingo::core
