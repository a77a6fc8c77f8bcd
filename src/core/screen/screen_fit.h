// Fits a wheel or a panel into the space between the menu's bars.
#pragma once

#include "platform/engine/application.h"
#include "platform/engine/node.h"

namespace bingo::core {

// Look it up with Scene::Find<ScreenFit>(); a scene may have none. Both calls set the node's scale, so a
// popup, whose own scale is animated, hands over an inner node.
class ScreenFit {
 public:
  virtual void ScaleWheel(const Node& wheel) = 0;
  virtual void ScaleRectTransform(const Node& panel) = 0;

 protected:
  ~ScreenFit() = default;
};

// The aspect is height over width.
inline bool IsTabletShape(float aspect = Screen::Aspect()) { return aspect >= 1.2f && aspect <= 1.5f; }

}  // namespace bingo::core
