// A Rectangle whose round corners stay smooth on the software renderer, at any scale.
#pragma once

#include <private/qquickrectangle_p.h>

namespace bingo {
inline namespace platform {

// Qt's software renderer pieces a round Rectangle together from unscaled corners, which leaves jags and
// seams.
class Plate : public QQuickRectangle {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickRectangle::QQuickRectangle;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

}  // namespace platform
}  // namespace bingo
