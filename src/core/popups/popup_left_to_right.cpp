/*
 * Drives a side panel through its slides. Open and Close trigger the animation, and the animator's
 * cues come back as Enter, which shows the shield, and Exit, which puts the panel away.
 * `bInTransition` is set during both slides, while `bLeft` turns false only when Settle runs, a
 * second after Open.
 */
#include "core/popups/popup_left_to_right.h"

#include "core/popups/shield.h"
#include "core/sound/sound_manager.h"

namespace bingo::core {

void PopupLeftToRight::Awake() {
  OnCue(node(), "Enter", [this] { Enter(); });
  OnCue(node(), "Exit", [this] { Exit(); });
}

void PopupLeftToRight::Open() {
  // Clears what an earlier Close left behind; otherwise the next Close would return at once.
  closing_ = false;
  node().Set("closing", false);
  node().SetActive(true);
  node().Trigger("open");
  SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>("sfx"));
  bInTransition = true;
  Invoke(&PopupLeftToRight::Settle, 1);
}

void PopupLeftToRight::Settle() {
  bLeft = false;
  bInTransition = false;
}

void PopupLeftToRight::Enter() { ShowPanelShield(node()); }

void PopupLeftToRight::Close() {
  if (closing_ || !node().ActiveSelf()) return;
  closing_ = true;
  bInTransition = true;
  // A panel closed within its first second must not be marked as in view afterwards.
  CancelInvoke(&PopupLeftToRight::Settle);
  node().Set("closing", true);
  node().Trigger("close");
}

void PopupLeftToRight::Exit() {
  bLeft = true;
  bInTransition = false;
  SlidOut.Raise();
  PutPanelAway(node());
}

}  // namespace bingo::core
