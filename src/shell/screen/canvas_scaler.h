// Fits the scene's screens to the space that the menu's bars leave.
#pragma once

#include "core/screen/screen_fit.h"
#include "platform/engine/component.h"

namespace bingo::shell {

class CanvasScaler : public Component, public core::ScreenFit {
 public:
  void ScaleWheel(const Node& wheel) override { Fit(wheel, 0.95f); }
  void ScaleRectTransform(const Node& panel) override { Fit(panel, 0.9f); }
  // Puts the map's arrows against the bars, the lower one `spacing` further up.
  void ScaleMapArrows(float spacing);

 protected:
  void Start() override;

 private:
  bool FindBars();
  float BarDistance() const;
  void Fit(const Node& panel, float heightShare);
  void ScaleUserProfile() const;
  static void FixGameCanvasHeight();

  Node topbar;
  Node bottomBar;
};

}  // namespace bingo::shell
