/*
 * Shows one called ball, speaks its number and, after a delay, runs its ring of lights once.
 * Appear has to come first, since it finds the node that the other methods switch on and off.
 */
#include "round/balls/ball.h"

#include "core/sound/sound_manager.h"

namespace bingo::round {

void Ball::Appear(int suite, int value, float delayInAnim) {
  imgAnimation = Find("Anim");
  node().Set("suite", suite);
  Find("Number").SetText(std::to_string(value));
  core::SoundManager::Instance->PlayBallSound(suite, value);
  Invoke(&Ball::StartAnimation, delayInAnim);
}

void Ball::HideImageAnimation() {
  bFlagAnimation = false;
  imgAnimation.SetActive(false);
}

void Ball::StartAnimation() {
  // A newer ball may have hidden the ring during the delay; the flag then keeps it from starting
  // late.
  if (!bFlagAnimation) return;
  imgAnimation.SetActive(true);
  StartRoutine(RunFrames());
}

Routine Ball::RunFrames() {
  const int frames = imgAnimation.Get<int>("frames");
  // The ring lasts as long as the gap between balls: 4 seconds over 20 frames gives 0.2 seconds
  // each.
  const float timePerFrame = node().Get<float>("delayBetweenBalls") / static_cast<float>(frames);
  for (int frame = 0; frame < frames; ++frame) {
    imgAnimation.Set("frame", frame);
    co_await RealSeconds(timePerFrame);
  }
  imgAnimation.SetActive(false);
}

}  // namespace bingo::round
