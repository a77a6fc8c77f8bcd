/*
 * Makes a curtain node for a transition and drives its opacity with a routine that destroys the
 * node at the end. Leaving a scene goes through the shared `leaving_`, so a second request joins
 * the first; each reveal makes a curtain of its own.
 */
#include "core/transition/transition.h"

#include "core/screen/banner.h"
#include "platform/engine/engine.h"

namespace bingo::core {

void Transition::LoadLevel(std::string_view scene, float duration, std::string_view cover,
                           std::string_view loading) {
  if (leaving_) {
    // RunFade reads `scene_` only after its fade, so the latest target wins.
    leaving_->scene_ = scene;
    return;
  }
  leaving_ = Make(cover, loading);
  leaving_->scene_ = scene;
  leaving_->StartRoutine(leaving_->RunFade(duration));
}

void Transition::PlayLevel(const Node& shown, float duration, std::string_view cover,
                           std::string_view loading) {
  const auto transition = Make(cover, loading);
  transition->StartRoutine(transition->RunReveal(shown, duration));
}

Ref<Transition> Transition::Make(std::string_view cover, std::string_view loading) {
  const Node canvas = Scene::Root().Instantiate("core/TransitionCanvas");
  canvas.KeepAcrossScenes();
  canvas.Find("Cover").SetPicture(cover);
  canvas.Find("Loading").SetPicture(loading);
  return canvas.GetComponent<Transition>();
}

Routine Transition::RunFade(float duration) {
  co_await Fade(0, 1, duration / 2);
  Banner::Destroy();
  Log::Info("Sent to map");
  Scene::Load(scene_);
  node().Destroy();
  leaving_ = Ref<Transition>();
}

Routine Transition::RunReveal(Node shown, float duration) {
  // There are three phases: closing, held shut and opening. A duration of 1 gives 0.4 seconds to
  // each, 1.2 in all, besides the frames waited.
  const float phase = duration / 2.5f;
  co_await Fade(0, 1, phase);
  co_await NextFrame();
  shown.SetActive(true);
  co_await Seconds(phase);
  co_await Fade(1, 0, phase);
  co_await NextFrame();
  node().Destroy();
}

Routine Transition::Fade(float from, float to, float seconds) {
  for (float time = 0; time < seconds;) {
    time += Time::Delta();
    node().SetAlpha(Lerp(from, to, time / seconds));
    co_await EndOfFrame();
  }
  // Lands on the exact end value after the last frame's overshoot, and also when `seconds` is 0
  // and the loop never runs.
  node().SetAlpha(to);
}

}  // namespace bingo::core
