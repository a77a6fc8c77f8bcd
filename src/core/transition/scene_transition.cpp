/*
 * Passes the component's duration and pictures to the curtain, either to leave for `scene` or to
 * reveal a node.
 */
#include "core/transition/scene_transition.h"

#include "core/screen/banner.h"
#include "core/transition/transition.h"
#include "platform/engine/engine.h"

namespace bingo::core {

void SceneTransition::FadeTo(std::string_view target) {
  const auto transition = Scene::Find<SceneTransition>();
  transition->scene = target;
  transition->PerformTransition();
}

void SceneTransition::PerformTransition() {
  Log::Info("Sent to map");
  // On the way to the map the banner stays until the curtain has closed, when RunFade destroys it.
  if (scene != "Map") Banner::Destroy();
  Transition::LoadLevel(scene, duration, sprite, loadingSprite);
}

void SceneTransition::PerformTransition(const Node& shown) {
  Transition::PlayLevel(shown, duration, sprite, loadingSprite);
}

}  // namespace bingo::core
