// How the round's charm shows itself during play: in its holder, over the card and in sound.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/node.h"

namespace bingo::round {

class CharmDisplay {
 public:
  CharmDisplay() = default;
  CharmDisplay(const Node& passiveHolder, const Node& cardOverlays);

  // NONE shows nothing.
  void Show(core::PassivePowerupType passive);
  void Hide();
  void PlayLoop() const;
  void OnGoodDaub() const;
  void ShowGuitarFlowers() const;

 private:
  Node holder;
  Node overlays;
  core::PassivePowerupType shown = core::PassivePowerupType::NONE;
};

}  // namespace bingo::round
