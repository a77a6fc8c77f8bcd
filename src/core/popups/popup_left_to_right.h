// A panel that slides in from the side; build it on qml/core/SlidePanel.qml.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::core {

// Out of view its node is inactive. It takes no taps while it slides out.
class PopupLeftToRight : public Component {
 public:
  void Open();
  void Close();
  // The animator's cues: the slide-in has begun; the slide-out is over.
  void Enter();
  void Exit();

  // Out of view.
  bool bLeft = true;
  bool bInTransition = false;
  // Raised at the end of the slide-out, before the node is deactivated.
  Event<> SlidOut;

 protected:
  void Awake() override;

 private:
  void Settle();

  bool closing_ = false;
};

}  // namespace bingo::core
