// The markers' way into a city. Its node is named after the scene in which rounds are played.
#pragma once

#include "core/config/city_model.h"
#include "platform/engine/component.h"

namespace bingo::progression {

class MapLevels : public Component {
 public:
  static bool IsNewlyUnlockedCity(int cityModelId);

  // The city's popup, or a toast when the player does not own it.
  void OpenLevelPopup(const core::CityModel& city);
  // Straight to a round in the current city.
  void GotoGame();
};

}  // namespace bingo::progression
