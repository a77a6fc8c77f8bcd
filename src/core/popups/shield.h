// The blockers behind popups and panels: siblings that a parent may or may not have.
#pragma once

#include "platform/engine/node.h"

namespace bingo::core {

// Puts the parent's "Shield" right under its topmost modal popup and sets the menu's `isPopup` to match.
// Without such a popup the shield goes to the back, and stays shown only for the store or the inventory.
void ArrangeShield(const Node& parent);

// The "Shield1" beside a side or static panel.
void ShowPanelShield(const Node& panel);
// Panels of the game-over screen are used once, so they are destroyed as well.
void PutPanelAway(const Node& panel);

}  // namespace bingo::core
