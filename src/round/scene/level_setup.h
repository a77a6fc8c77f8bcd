// Dresses the game scene for the current city and starts the room.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace bingo::core {
struct CharacterModel;
struct CityModel;
}

namespace bingo::round {

class LevelSetting;

class LevelSetup : public Component {
 public:
  // Empty when no city is current.
  std::string GetCityName() const;
  std::string GetDifficultyText() const;

  // Holds the host, "Character". Hidden in a tutorial game.
  Node characterParent;

 protected:
  void Awake() override { Setup(); }

 private:
  void Setup();
  void Skin(const LevelSetting& setting);
  void PlaceHost(const LevelSetting& setting, const core::CharacterModel& host);

  const core::CityModel* currentCity = nullptr;
};

}  // namespace bingo::round
