/*
 * Leads from a map marker to a city's popup, or straight into a round. Both ways use this node's
 * name: the popup takes it over, and GotoGame fades to the scene of that name.
 */
#include "progression/map/map_levels.h"

#include "core/common/game_stats.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/toast/powerup_toast.h"
#include "core/transition/scene_transition.h"
#include "platform/engine/engine.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::progression {

using core::PlayerProfile;

// A city the player does not own has no record and counts as not new.
bool MapLevels::IsNewlyUnlockedCity(int cityModelId) {
  const core::UsersCity* city = PlayerProfile::Instance->GetUsersCityByModelId(cityModelId);
  return city && city->IsNewlyUnlocked();
}

void MapLevels::OpenLevelPopup(const core::CityModel& city) {
  if (!PlayerProfile::Instance->IsCityUnlocked(city.GetId())) {
    Scene::Find<core::PowerupToast>()->ShowCommonMessageToast(fmt::format(
        "Collect {0} Stars to unlock {1}", city.GetAmountOfStarsNeededToUnlock(), city.GetName()));
    return;
  }
  // The choice is recorded before the tutorial moves on and the popup is made, so both come after
  // the current city has changed.
  PlayerProfile::Instance->SetCurrentCityClicked(city.GetId());
  TutorialManager::Current()->CityChosen();
  core::Menu::Current()->Root().Instantiate(node().Get<std::string>("cityPopup")).SetName(node().Name());
}

void MapLevels::GotoGame() {
  constexpr int kEasyGames = 3;
  // Totals of 0 to 3 turn easy mode on; from 4 the flag is left as it is.
  if (PlayerProfile::Instance->TotalGames <= kEasyGames) core::GameStats::EasyGame = true;
  core::GameStats::InstantGame = false;
  core::SoundManager::Instance->PlayClickSound();
  core::SceneTransition::FadeTo(node().Name());
}

}  // namespace bingo::progression
