/*
 * Runs timed animations by passing step functions their eased progress before and after each
 * frame. Stop only marks entries. Advance erases them after its loop, so a step may start or stop
 * tweens while it runs.
 */
#include "platform/engine/tweens.h"

namespace bingo::inline platform {
namespace {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Out:
      return 1 - left * left * left;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::OutBack:
      // Goes past 1 before it settles: t = 0.5 gives 1 + 0.25 * (1.7 - 1.35) = 1.0875.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    default:
      return t;
  }
}

}  // namespace

void Tweens::Start(const Node& node, Kind kind, float seconds, Ease ease, Step step) {
  if (kind != Kind::Additive) Stop(node, kind);
  // Nothing is stored for a zero or negative duration: the step makes its whole change before
  // Start returns.
  if (seconds <= 0) return step(0, 1);
  tweens_.push_back({node, kind, seconds, ease, std::move(step)});
}

void Tweens::Stop(const Node& node, std::optional<Kind> kind) {
  for (Tween& tween : tweens_) tween.ended |= tween.node == node && (!kind || tween.kind == kind);
}

void Tweens::Advance(float seconds) {
  // The count is taken first, so a tween that a step starts waits for the next call.
  for (std::size_t i = 0, count = seconds > 0 ? tweens_.size() : 0; i < count; ++i) {
    Tween& tween = tweens_[i];
    if (tween.ended |= !tween.node) continue;
    tween.elapsed += seconds;
    tween.ended = tween.elapsed >= tween.seconds - 1e-4f;
    const float now = tween.ended ? 1 : Eased(tween.ease, tween.elapsed / tween.seconds);
    // A copy: a property's listeners may start tweens and so move this one.
    Step(tween.step)(std::exchange(tween.progress, now), now);
  }
  std::erase_if(tweens_, [](const Tween& tween) { return tween.ended; });
}

}  // namespace bingo::inline platform
