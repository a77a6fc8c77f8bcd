// Scrolls the map from city to city, and shows the scroll arrows for a while after each move.
#pragma once

#include "platform/engine/component.h"

namespace bingo::progression {

// Its item has `scroll` and `limit`, both measured upwards from the bottom of the map.
class MapScroller : public Component {
 public:
  void SetLimit(float spacings);
  void ScrollTo(int city);
  void GlideTo(int city);
  void OnScrollingMap();
  void OnTopArrowClicked(int dir);

 protected:
  void Awake() override;

 private:
  float PositionOf(int city) const;
  void ToggleArrowIndicator();

  Node topArrow;
  Node bottomArraow;
  // The city in view, or the next one above when the view is between two.
  int currentIndex = 0;
  bool bShowArrows = true;
};

}  // namespace bingo::progression
