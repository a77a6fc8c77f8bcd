/*
 * Ties each component class to the name by which QML asks for it. The string is the link, so
 * renaming a class leaves scenes working only while its string stays the same.
 */
#include "core/components.h"

#include "core/cast/character.h"
#include "core/config/json_reader.h"
#include "core/popups/enable_disable.h"
#include "core/popups/popup_center.h"
#include "core/popups/popup_handler.h"
#include "core/popups/popup_left_to_right.h"
#include "core/popups/popup_static.h"
#include "core/sound/sound_manager.h"
#include "core/toast/powerup_toast.h"
#include "core/transition/scene_transition.h"
#include "core/transition/transition.h"
#include "core/tuning/game_settings.h"

namespace bingo::core {

void RegisterComponents(ComponentRegistry& registry) {
  // SoundManager and GameSettings are the two registrations that pass a number of their own; the
  // others take Add's default.
  registry.Add<SoundManager>("SoundManager", 100);
  registry.Add<GameSettings>("GameSettings", 90);
  registry.Add<JsonReader>("JsonReader");
  registry.Add<Character>("Character");
  // Adds no members to Character, so just its type and its registered name set it apart.
  registry.Add<SeasonalCharacter>("SeasonalCharacter");
  registry.Add<SceneTransition>("SceneTransition");
  registry.Add<Transition>("Transition");
  registry.Add<PopupCenter>("PopupCenter");
  registry.Add<PopupLeftToRight>("PopupLeftToRight");
  registry.Add<PopupStatic>("PopupStatic");
  registry.Add<PopupHandler>("PopupHandler");
  registry.Add<EnableDisable>("EnableDisable");
  registry.Add<PowerupToast>("PowerupToast");
}

}  // namespace bingo::core
