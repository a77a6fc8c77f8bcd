/*
 * Plays overlapping clips, one audio source to a clip, from a component made on the scene's root
 * when first needed. Finished clips stay in the list until another starts or Resume or StopAll
 * clears them.
 */
#include "core/sound/one_shots.h"

#include "platform/engine/application.h"
#include "platform/engine/scene.h"

namespace bingo::core {

Ref<OneShots> OneShots::OfScene() {
  const auto existing = Scene::Find<OneShots>();
  return existing ? existing : Scene::Root().AddComponent<OneShots>();
}

// Such as a claim paid as the game is suspended, which would else sound in the background.
void OneShots::Play(std::string_view clip, float volume, bool loop) {
  if (!Application::IsPaused()) Add(clip, volume, loop, false);
}

void OneShots::PlayAfter(std::string_view clip, float volume, float delay) {
  // The text behind `clip` may be gone when the delay ends, so the callback owns a copy.
  After(delay, [this, clip = std::string(clip), volume] { Add(clip, volume, false, true); });
}

void OneShots::Pause() {
  paused_ = true;
  for (Shot& shot : shots_) shot.source.Pause();
}

void OneShots::Resume() {
  paused_ = false;
  shots_.remove_if([](const Shot& shot) { return !shot.delayed; });
  for (Shot& shot : shots_) shot.source.Resume();
}

void OneShots::StopAll() {
  // Clips still waiting for their delay are not in the list yet and have to be cancelled apart.
  CancelInvoke();
  shots_.clear();
}

void OneShots::Add(std::string_view clip, float volume, bool loop, bool delayed) {
  // While paused, a held clip could look finished, so nothing is swept.
  if (!paused_) shots_.remove_if([](const Shot& shot) { return !shot.source.IsPlaying(); });
  Shot& shot = shots_.emplace_back();
  shot.delayed = delayed;
  shot.source.SetClip(clip);
  shot.source.SetVolume(volume);
  shot.source.SetLoop(loop);
  shot.source.Play();
}

}  // namespace bingo::core
