/*
 * Shows one casino window, picked by its index among the popups of the "Windows" node, and leads
 * back to the map.
 */
#include "economy/casino/casino_mini_game_manager.h"

#include "core/popups/popup_handler.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/scene.h"

namespace bingo::economy {

void CasinoMiniGameManager::Awake() {
  OnClick(Find("Options/BackToMap"), [this] { GoToMap(); });
}

void CasinoMiniGameManager::LaunchMiniGame(int casinoMiniGame) {
  const auto popupHandler = Find("Windows").GetComponent<core::PopupHandler>();
  const std::vector<Node> miniGames = popupHandler->popups();
  // The index follows the order of the handler's popups; at() throws on one outside the list,
  // before the handler is changed.
  miniGames.at(casinoMiniGame).SetActive(true);
  popupHandler->SetCurrentOpenWindowIndex(casinoMiniGame);
  popupHandler->node().SetActive(true);
}

void CasinoMiniGameManager::GoToMap() {
  core::SoundManager::Instance->PlayClickSound();
  Scene::Load("Map");
}

}  // namespace bingo::economy
