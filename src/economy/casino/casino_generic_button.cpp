/*
 * Turns a tap on the button's node into a click sound and a request to the scene's
 * CasinoMiniGameManager to open the window numbered by `typeOfMiniGame`.
 */
#include "economy/casino/casino_generic_button.h"

#include "core/sound/sound_manager.h"
#include "economy/casino/casino_mini_game_manager.h"
#include "platform/engine/scene.h"

namespace bingo::economy {

void CasinoGenericButton::Awake() {
  OnClick(node(), [this] { ButtonClicked(); });
}

void CasinoGenericButton::ButtonClicked() {
  core::SoundManager::Instance->PlayClickSound();
  Scene::Find<CasinoMiniGameManager>()->LaunchMiniGame(node().Get<int>("typeOfMiniGame"));
}

}  // namespace bingo::economy
