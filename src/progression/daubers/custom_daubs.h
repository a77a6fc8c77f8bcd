// The profile's dauber shop: buying a style with gems, choosing it, and choosing its colour.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace bingo::progression {

class CustomDaubs : public Component {
 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Refresh() const;
  void RefreshColor() const;
  void RefreshHeaders() const;
  void OnDaubSelect(int style);
  void Select(int style);
  void Buy(int style) const;
  void OnSelectColor(int index) const;
  void OpenColorSelect(bool open) const;

  Node selectColorTransform;
  std::vector<Node> styleRows_;
  std::vector<Node> colorRows_;
  // Choosing a style moves the rows; until this game time a tap is taken for the same finger's bounce.
  double settledAt_ = 0;
};

}  // namespace bingo::progression
