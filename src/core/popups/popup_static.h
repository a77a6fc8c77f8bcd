// A panel that is shown and hidden at once.
#pragma once

#include "core/popups/shield.h"
#include "platform/engine/component.h"

namespace bingo::core {

class PopupStatic : public Component {
 public:
  void Open() {
    node().SetActive(true);
    ShowPanelShield(node());
  }
  void Close() { PutPanelAway(node()); }
};

}  // namespace bingo::core
