/*
 * Decides whether seasonal content can be shown and, on the way, gives the player the current
 * season's city if they lack it.
 */
#include "progression/season/seasonal_manager.h"

#include "core/config/game_config.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"

namespace bingo::progression {

bool SeasonalManager::ActivateSeasonalContent() {
  if (!core::GameConfig::Instance->ShouldShowSeasonalAssets()) return false;
  const core::Season& season = *GetCurrentSeason();
  const core::SeasonalCityModel* city = season.GetSeasonalCityModel();
  // A season without a city also gives false, and the profile is left untouched.
  if (!city) return false;
  core::PlayerProfile& profile = *core::PlayerProfile::Instance;
  // Keeps repeated calls from adding the city a second time.
  if (!profile.DoesUserOwnCity(city->GetId())) {
    profile.AddSeasonalUsersCity(
        core::GameFactory::CreateNewSeasonalCityForUser(season.GetId(), city->GetId()));
  }
  return true;
}

const core::Season* SeasonalManager::GetCurrentSeason() const {
  return core::GameConfig::Instance->GetCurrentSeason();
}

}  // namespace bingo::progression
