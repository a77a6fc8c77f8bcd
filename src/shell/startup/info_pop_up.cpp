/*
 * Fills the notice's title and message from the game configuration and keeps it across scenes
 * until its button destroys it.
 */
#include "shell/startup/info_pop_up.h"

#include "core/config/game_config.h"

namespace bingo::shell {

void InfoPopUp::Awake() {
  Find("PopUp/Title").SetText(core::GameConfig::Instance->InfoPopupTitle);
  Find("PopUp/Message").SetText(core::GameConfig::Instance->InfoPopupMessage);
  OnClick(Find("PopUp/Button"), [this] { node().Destroy(); });
  node().KeepAcrossScenes();
}

}  // namespace bingo::shell
