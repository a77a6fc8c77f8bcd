// The map's source of seasons.
#pragma once

#include "core/config/season.h"
#include "platform/engine/component.h"

namespace bingo::progression {

class SeasonalManager : public Component {
 public:
  // False when no season is running; otherwise the player owns its city afterwards.
  bool ActivateSeasonalContent();
  int GetAmountOfSeasonalActiveCities() const { return amountOfCities; }
  // Null until a season has been found.
  const core::Season* GetCurrentSeason() const;

 private:
  static constexpr int amountOfCities = 1;
};

}  // namespace bingo::progression
