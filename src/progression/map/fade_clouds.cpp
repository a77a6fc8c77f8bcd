/*
 * Drifts two groups of clouds outwards while fading them. Each flag keeps its group moving in
 * Update until FadeStep has switched the group off.
 */
#include "progression/map/fade_clouds.h"

#include <cmath>

#include "platform/engine/clock.h"

namespace bingo::progression {
namespace {

constexpr float kFadeSpeed = 0.1f;
constexpr float kDriftSpeed = 800;
constexpr float kDriftEnd = 2050;

// False once the group is gone.
bool FadeStep(const Node& group) {
  // Full alpha takes ten seconds to fade.
  const float step = Time::Delta() * kFadeSpeed;
  for (const Node& piece : group.Children()) {
    // Drift slows towards the end: at offset 1025 the factor is 0.5, so a step of 0.01 moves the
    // piece by 4. Offset 0 drifts to the negative side.
    const float x = piece.Get<float>("offset");
    piece.Set("offset",
              x + (kDriftEnd - std::abs(x)) / kDriftEnd * step * (x > 0 ? kDriftSpeed : -kDriftSpeed));
  }
  group.SetAlpha(std::max(group.Alpha() - step, 0.0f));
  group.SetActive(group.Alpha() > 0);
  return group.ActiveSelf();
}

}  // namespace

void FadeClouds::SetInitialPosition(bool partial, const Node& target) {
  if (!target) return;
  node().SetParent(target);
  node().SetActive(true);
  if (partial) Find("CloudSelection").SetActive(false);
}

void FadeClouds::Update() {
  if (fadeSelect) fadeSelect = FadeStep(Find("CloudSelection"));
  if (fadeOther) fadeOther = FadeStep(Find("OtherClouds"));
}

}  // namespace bingo::progression
