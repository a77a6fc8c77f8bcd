/*
 * Scales panels and places the map's arrows by the positions and sizes of the menu's top and
 * bottom bars. Start does the whole round once; later calls, such as the banner's, look the bars
 * up again through FindBars and do nothing if either is absent.
 */
#include "shell/screen/canvas_scaler.h"

#include <cmath>

#include "core/menu/menu.h"
#include "platform/engine/engine.h"

namespace bingo::shell {
namespace {

constexpr Vec2 kProfileSize{745, 1145};

// `side` is +1 to stand the arrow on the bar, -1 to hang it from it.
void PlaceAgainst(const Node& arrow, const Node& bar, float side, float spacing) {
  // Half of both heights: a bar of 100 and an arrow of 40 put their positions 70 apart, plus the
  // spacing.
  const float gap = (bar.Size().y + arrow.Size().y) / 2 + spacing;
  arrow.SetCanvasPosition({arrow.CanvasPosition().x, bar.CanvasPosition().y + side * gap});
}

}  // namespace

void CanvasScaler::Start() {
  if (!FindBars()) return Log::Info("Scale2");
  ScaleUserProfile();
  ScaleMapArrows(0);
  FixGameCanvasHeight();
  Log::Info("Scale0");
}

bool CanvasScaler::FindBars() {
  // With no current menu, the nodes found earlier are kept and tested.
  if (const auto menu = core::Menu::Current()) {
    topbar = menu->Root().TryFind("Topbar");
    bottomBar = menu->Root().TryFind("Bottombar");
  }
  return topbar && bottomBar;
}

// The bars hang from the canvas's edges, so their positions are their outer edges.
float CanvasScaler::BarDistance() const {
  return std::abs(topbar.CanvasPosition().y - bottomBar.CanvasPosition().y) +
         (topbar.Size().y + bottomBar.Size().y) / 2;
}

void CanvasScaler::Fit(const Node& panel, float heightShare) {
  const Vec2 size = panel.Size();
  // A panel without a size would make the divisions below divide by zero.
  if (!FindBars() || size.x <= 0 || size.y <= 0) return;
  // The smaller ratio wins, so the panel fits both ways: if the width allows 1.1 and the height
  // 0.95, it is scaled by 0.95.
  panel.SetScale(std::min(topbar.Size().x * 0.9f / size.x, (BarDistance() - 150) * heightShare / size.y));
}

// Uses the bars without looking them up, so FindBars must have succeeded first, as in Start.
void CanvasScaler::ScaleUserProfile() const {
  if (const Node userProfile = topbar.Parent().TryFind("UserProfile")) {
    userProfile.SetScale(
        std::min(topbar.Size().x / kProfileSize.x, (BarDistance() - 110 - 140) * 0.98f / kProfileSize.y));
  }
}

void CanvasScaler::ScaleMapArrows(float spacing) {
  const Node map = Scene::FindNode("MapCanvas");
  if (!map || !FindBars()) return;
  const Node topArrow = map.TryFind("TopArrow");
  const Node bottomArrow = map.TryFind("BottomArrow");
  if (!topArrow || !bottomArrow) return;
  PlaceAgainst(topArrow, topbar, -1, 0);
  PlaceAgainst(bottomArrow, bottomBar, 1, spacing);
}

void CanvasScaler::FixGameCanvasHeight() {
  const Node canvas = Scene::FindNode("GameCanvas");
  if (!canvas) return;
  canvas.SetOffsets({}, {});
  if (Screen::Size().y <= Screen::SafeHeight()) return;
  if (const Node panel = Scene::FindNode("CharacterContainer")) {
    constexpr float kTopInset = 70, kBottomInset = 30;
    // A panel 1000 high is scaled by 0.9, which frees 50 at each end around a central pivot; the
    // move by -20 turns that into 70 above and 30 below.
    panel.SetScale(1 - (kTopInset + kBottomInset) / panel.Size().y);
    panel.SetAnchoredPosition({0, (kBottomInset - kTopInset) / 2});
  }
}

}  // namespace bingo::shell
