// The marker of a season's city, which is never locked.
#pragma once

#include "core/config/season.h"
#include "progression/city/city.h"

namespace bingo::progression {

class SeasonalCity : public City {
 public:
  // The season has a city.
  void SetUpCity(const core::Season& season);
  void Unlock() override;
  void GoToCity() override;

 private:
  core::SeasonalCityModel _seasonalCityModel;
};

}  // namespace bingo::progression
