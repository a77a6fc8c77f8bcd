/*
 * Turns city ids into scroll positions and runs the two arrows. Every move ends in OnScrollingMap,
 * which works out the arrows and the current index from the item's position and restarts the
 * inactivity timer. Set the limit before scrolling, since positions are clamped to it.
 */
#include "progression/map/map_scroller.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "progression/map/map_layout.h"

namespace bingo::progression {
namespace {

constexpr int kLastCity = MapLayout::kMaxAmountOfCities - 1;
// An arrow goes when the map is this near to its end.
constexpr float kEndMargin = 10;

}  // namespace

void MapScroller::Awake() {
  topArrow = Find("TopArrow");
  bottomArraow = Find("BottomArrow");
  OnClick(topArrow, [this] { OnTopArrowClicked(1); });
  OnClick(bottomArraow, [this] { OnTopArrowClicked(-1); });
  OnSignal(node(), "scrollChanged", [this] { OnScrollingMap(); });
}

void MapScroller::SetLimit(float spacings) {
  node().Call("setLimit", {std::round(MapLayout::BuiltIn().Spacing() * spacings)});
}

// Puts the city at the item's focus height. Cities too low for that give 0, and those beyond the
// limit all give the limit.
float MapScroller::PositionOf(int city) const {
  const float centred = MapLayout::BuiltIn().cityLocations.at(city).y - node().Get<float>("focusHeight");
  return std::clamp(std::round(centred), 0.0f, node().Get<float>("limit"));
}

void MapScroller::ScrollTo(int city) { node().Call("jumpTo", {PositionOf(city)}); }

void MapScroller::GlideTo(int city) { node().Call("glideTo", {PositionOf(city)}); }

void MapScroller::OnScrollingMap() {
  // Each move restarts the wait, so the toggle comes only after a full pause.
  CancelInvoke(&MapScroller::ToggleArrowIndicator);
  const float scroll = node().Get<float>("scroll");
  bottomArraow.SetActive(scroll >= PositionOf(0) + kEndMargin);
  // The last city's position is clamped to the limit, so the arrow also goes at the end of a map
  // that is only partly open.
  topArrow.SetActive(scroll <= PositionOf(kLastCity) - kEndMargin);
  // Finds the first city at or above the view: with positions 0, 100 and 200, a scroll of 150
  // gives 2 and a scroll of 100 gives 1.
  currentIndex = 0;
  while (currentIndex < kLastCity && scroll > PositionOf(currentIndex)) ++currentIndex;
  Invoke(&MapScroller::ToggleArrowIndicator, MapLayout::BuiltIn().inactiveSeconds);
}

void MapScroller::ToggleArrowIndicator() {
  // When the flag was true, the arrows are hidden and no timer runs until the next move. When it
  // was false, they are shown for another period.
  if (!std::exchange(bShowArrows, !bShowArrows)) return OnScrollingMap();
  topArrow.SetActive(false);
  bottomArraow.SetActive(false);
}

void MapScroller::OnTopArrowClicked(int dir) {
  core::SoundManager::Instance->PlayClickSound();
  const int target = currentIndex + dir;
  // A step past either end is ignored, though the click still sounds and the arrows are refreshed.
  if (target >= 0 && target <= kLastCity) GlideTo(target);
  OnScrollingMap();
}

}  // namespace bingo::progression
