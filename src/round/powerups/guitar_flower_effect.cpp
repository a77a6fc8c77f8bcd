/*
 * Runs an endless cycle from the moment the component is enabled: the flowers open in turn, burst
 * together and set off a random daub through PowerupSystem, and a pause follows. Each stage is
 * awaited, so the burst cannot begin before the last flower has opened.
 */
#include "round/powerups/guitar_flower_effect.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "round/powerups/powerup_system.h"

namespace bingo::round {
namespace {

constexpr int kBurstFrames = 5;
// Shares its numbering with the flowers' clips, which count up from 0, so a sixteenth flower would
// play this one too.
constexpr int kDaubClip = 15;

void Pluck(int clip) {
  core::SoundManager::Instance->PlayOneShotClipAt(fmt::format("Sounds/Effects/guitarFlower{}", clip));
}

}  // namespace

Routine GuitarFlowerEffect::Cycle() {
  for (;;) {
    co_await FlowerAnim();
    co_await StopAnimation();
    co_await Seconds(3);
  }
}

Routine GuitarFlowerEffect::FlowerAnim() {
  const std::vector<Node> flowers = node().Children();
  for (const Node& flower : flowers) flower.SetPicture("Items/Charms/Flower");
  int clip = 0;
  for (const Node& flower : flowers) {
    // The sound comes at the start of a flower's wait, and the flower opens 6 seconds later; five
    // flowers take 30 seconds.
    Pluck(clip++);
    co_await Seconds(6);
    flower.ScaleTo(1.5f, 0.3f, Ease::OutBack);
    flower.SetPicture("Items/Charms/FlowerLit");
  }
}

Routine GuitarFlowerEffect::StopAnimation() {
  const std::vector<Node> flowers = node().Children();
  for (int frame = 0; frame < kBurstFrames; ++frame) {
    for (const Node& flower : flowers) flower.SetPicture(fmt::format("Items/Charms/FlowerBurst{}", frame));
    co_await Seconds(0.2);
  }
  // Undoes the growth to 1.5, so that the next cycle can show it again. The pictures stay on the
  // last burst frame until FlowerAnim resets them after the pause.
  for (const Node& flower : flowers) flower.SetScale(1);
  Pluck(kDaubClip);
  Log::Info("Do the Daub");
  Scene::Find<PowerupSystem>()->RandomDaub();
}

}  // namespace bingo::round
