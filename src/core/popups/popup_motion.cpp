/*
 * Animates a popup's scale frame by frame in coroutines, where each phase starts from the scale
 * that the one before it left.
 */
#include "core/popups/popup_motion.h"

#include "core/screen/screen_fit.h"
#include "platform/engine/clock.h"

namespace bingo::core {
namespace {

// An eased phase measures each step from the scale of the frame before.
enum class Pace { Even, Eased };

// The node is taken by value because the coroutine outlives the call. An eased step covers elapsed
// / seconds of the distance still left.
Routine ScalePhase(Node popup, float target, float seconds, Pace pace) {
  const float start = popup.Scale();
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    popup.SetScale(Lerp(pace == Pace::Even ? start : popup.Scale(), target, elapsed / seconds));
    co_await NextFrame();
  }
}

}  // namespace

float PopupRestingScale() { return IsTabletShape() ? 0.8f : 1; }

Routine GrowPopup(Node popup) {
  const float rest = PopupRestingScale();
  popup.SetScale(0.2f);
  // With a resting scale of 1 the targets are 1.1, 0.9 and 1; with 0.8 they are 0.9, 0.7 and 0.8.
  co_await ScalePhase(popup, rest + 0.1f, 0.5f, Pace::Even);
  co_await ScalePhase(popup, rest - 0.1f, 0.2f, Pace::Eased);
  co_await ScalePhase(popup, rest, 0.1f, Pace::Eased);
}

Routine ShrinkPopup(Node popup) { return ScalePhase(popup, 0.1f, 0.3f, Pace::Even); }

}  // namespace bingo::core
