// Counts what the player collects during a round; the game-over screen pays it.
#pragma once

#include "platform/engine/component.h"
#include "round/gameover/round_tally.h"

namespace bingo::round {

class GameEndRewards : public Component {
 public:
  // The counts of the scene's round.
  static const RoundTally& Tally();

  void OnItemCollected(core::CollectedItemType type, int value);

  RoundTally CollectedItemsInGame;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace bingo::round
