#include "progression/map/fade_clouds.h"

#include <cmath>

#include "platform/engine/clock.h"

namespace bingo::progression {
namespace {

constexpr float kFadeSpeed = 0.1f;
constexpr float kDriftSpeed = 800;
constexpr float kDriftEnd = 2050;

}  // namespace

void FadeClouds::SetInitialPosition(bool partial, const Node& target) {
  if (!target) return;
  node().SetParent(target);
  node().SetActive(true);
  if (partial) Find("CloudSelection").SetActive(false);
}

Routine FadeClouds::Fade(Node group) {
  const std::vector<Node> pieces = group.Children();
  while (group.Alpha() > 0) {
    co_await NextFrame();
    const float step = Time::Delta() * kFadeSpeed;
    group.SetAlpha(std::max(group.Alpha() - step, 0.0f));
    for (const Node& piece : pieces) {
      const float x = piece.Get<float>("offset");
      piece.Set("offset", x + (kDriftEnd - std::abs(x)) / kDriftEnd * step * (x > 0 ? kDriftSpeed : -kDriftSpeed));
    }
  }
  group.SetActive(false);
}

}  // namespace bingo::progression
