/*
 * Fills the marker of a season's city with pictures looked up by season name, and keeps its own
 * copy of the city model for the progress display and the level popup.
 */
#include "progression/season/seasonal_city.h"

#include "core/pictures/sprite_manager.h"
#include "platform/engine/scene.h"
#include "progression/map/map_levels.h"

namespace bingo::progression {

void SeasonalCity::SetUpCity(const core::Season& season) {
  using core::SpriteManager;
  // The copy has to be made before Unlock, which shows progress from it.
  _seasonalCityModel = *season.GetSeasonalCityModel();
  const std::string& seasonName = season.GetName();
  node().Set("cityId", _seasonalCityModel.GetId());
  Find("Title").SetPicture(SpriteManager::GetSeasonalCityName(seasonName));
  Find("Headliner").SetPicture(SpriteManager::GetSeasonalHeadliner(seasonName));
  Find("CityImage").SetPicture(SpriteManager::GetSeasonalCity(seasonName));
  const std::string tag = SpriteManager::GetSeasonalCityInformationTag(seasonName);
  Find("InfoTag").SetPicture(tag);
  // An empty tag hides the node instead of leaving it up without a picture.
  Find("InfoTag").SetActive(!tag.empty());
  Unlock();
}

void SeasonalCity::Unlock() {
  ShowLockedParts(false);
  ShowProgress(_seasonalCityModel);
}

void SeasonalCity::GoToCity() { Scene::Find<MapLevels>()->OpenLevelPopup(_seasonalCityModel); }

}  // namespace bingo::progression
