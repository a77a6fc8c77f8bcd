/*
 * Plays a reward label once, in one routine that grows it, then lifts it while image and text
 * fade, and finally destroys the node.
 */
#include "shell/counters/reward_effect.h"

#include "platform/engine/engine.h"

namespace bingo::shell {
namespace {

constexpr float kRiseSeconds = 1.5f;
constexpr Vec2 kRisePerFrame{0, 3};

}  // namespace

void RewardEffect::SetRewardAmount(int amount) {
  Log::Info("Reward Amount = {}", amount);
  Find("Text").SetText(fmt::format("+{}", amount));
  // Set before the routine starts, because the routine takes its starting scale from the node.
  node().SetScale(0.1f);
  StartRoutine(ScaleMoveAndFadeOut(1, 0.6f));
}

Routine RewardEffect::ScaleMoveAndFadeOut(float end, float seconds) {
  const float start = node().Scale();
  for (float elapsed = 0; elapsed < seconds;) {
    // Time is added before scaling, so the last pass has a fraction of at least 1 and the growth
    // does not stop short.
    elapsed += Time::Delta();
    node().SetScale(Lerp(start, end, elapsed / seconds));
    co_await EndOfFrame();
  }
  Find("Image").FadeTo(0.1f, kRiseSeconds);
  Find("Text").FadeTo(0.1f, kRiseSeconds);
  for (float elapsed = 0; elapsed < kRiseSeconds; elapsed += Time::Delta()) {
    node().SetAnchoredPosition(node().AnchoredPosition() + kRisePerFrame);
    co_await EndOfFrame();
  }
  node().Destroy(1);
}

}  // namespace bingo::shell
