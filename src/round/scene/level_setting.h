// The skin of the city being played: its pictures, its shadow cards and its sounds.
#pragma once

#include <string>
#include <vector>

#include "core/sound/city_sounds.h"
#include "platform/engine/component.h"

namespace bingo::core {
struct CityModel;
}

namespace bingo::round {

// Each list is indexed by the shadow card's slot, 0 to 2. Pictures are resource paths.
struct ShadowCardItem {
  std::vector<std::string> Icon;
  std::vector<std::string> Locked;
  std::vector<std::string> names;
};

struct LevelProperties {
  std::vector<std::string> ShadowCardsUnlocked;
  std::vector<std::string> ShadowCardsLocked;
  std::vector<int> shadowCardReward;  // gems
};

// LevelSetup adds one to the scene before any other component of the round wakes.
class LevelSetting : public Component, public core::CitySounds {
 public:
  explicit LevelSetting(const core::CityModel& model);

  const core::LevelSounds& Sounds() const override { return sounds; }

  int cityModelId = 0;
  LevelProperties city;
  ShadowCardItem ShadowCardItems;
  core::LevelSounds sounds;
  std::string IconSprite;
  std::string HeaderTitleSprite;
  std::string CharacterSprite;
  std::string CharacterCheerSprite;
  std::string BackgroundSprite;
  std::string FoxSprite;
};

}  // namespace bingo::round
