/*
 * Keeps the round's tally up to date from collect events, listening from Start until OnDestroy.
 */
#include "round/gameover/game_end_rewards.h"

#include "core/events/event_manager.h"
#include "platform/engine/scene.h"

namespace bingo::round {

// The reference points into the scene's component, so it must not be kept beyond that component's
// life.
const RoundTally& GameEndRewards::Tally() { return Scene::Find<GameEndRewards>()->CollectedItemsInGame; }

void GameEndRewards::Start() {
  core::EventManager::AddCollectItemListener(this, &GameEndRewards::OnItemCollected);
}

void GameEndRewards::OnDestroy() {
  core::EventManager::RemoveCollectItemListener(this, &GameEndRewards::OnItemCollected);
}

void GameEndRewards::OnItemCollected(core::CollectedItemType type, int value) {
  CollectedItemsInGame.Add(type, value);
  // Logs the running count of the kind, not the value just received.
  Log::Info("Collect Item Type: {}, value: {}", ToString(type), CollectedItemsInGame[type]);
}

}  // namespace bingo::round
