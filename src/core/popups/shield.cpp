/*
 * Keeps the blockers in step with the popups and panels beside them. ArrangeShield works
 * everything out from the parent's children and the menu's flags, so it must run after a popup's
 * open state has changed, not before.
 */
#include "core/popups/shield.h"

#include "core/menu/menu.h"
#include "core/popups/popup_center.h"
#include "platform/engine/log.h"

namespace bingo::core {

void ArrangeShield(const Node& parent) {
  Node top;
  // Later siblings lie on top, so the last match wins.
  for (const Node& child : parent.Children()) {
    const auto popup = child.GetComponent<PopupCenter>();
    if (popup && popup->IsOpen() && popup->IsModal()) top = child;
  }
  const auto menu = Menu::Current();
  if (menu) menu->isPopup = static_cast<bool>(top);

  const Node shield = parent.TryFind("Shield");
  if (!shield) return;
  if (top) {
    // The order matters: the popup moves last and so ends up directly above the shield.
    shield.SetAsLastSibling();
    top.SetAsLastSibling();
  } else {
    shield.SetSiblingIndex(0);
  }
  shield.SetActive(top || (menu && (menu->isStoreOpen || menu->isPowerupInventoryOpen)));
}

void ShowPanelShield(const Node& panel) {
  const Node parent = panel.Parent();
  Log::Info("parent name: {}", parent.Name());
  if (const Node shield = parent.TryFind("Shield1")) shield.SetActive(true);
}

void PutPanelAway(const Node& panel) {
  const Node parent = panel.Parent();
  panel.SetActive(false);
  if (const Node shield = parent.TryFind("Shield1")) shield.SetActive(false);
  if (parent.Name() == "GameOver") panel.Destroy(0.1f);
}

}  // namespace bingo::core
