// A season: its window of dates, and the city, host and shadow cards it brings.
#pragma once

#include <string>
#include <vector>

#include "core/config/city_model.h"
#include "platform/engine/date_time.h"

namespace bingo::core {

class Season {
 public:
  int Id = 0;
  Enumerators::Season SeasonType{};
  Enumerators::SpecialMapRepeatCycle Repeat{};
  std::string StartUTCDate;  // "2027-10-01T00:00:00Z"
  std::string EndUTCDate;
  std::vector<SeasonalCityModel> SeasonalCities;
  std::vector<CharacterModel> SeasonalCharacters;
  std::string Name;  // also the folder of its pictures
  std::vector<ShadowCardModel> AllShadowCards;

  static Season Read(const JsonView& json);
  int GetId() const { return Id; }
  const std::string& GetName() const { return Name; }
  // The first one; null when there is none.
  const SeasonalCityModel* GetSeasonalCityModel() const;
  const std::vector<SeasonalCityModel>& GetSeasonalCityModels() const { return SeasonalCities; }
  const CharacterModel* GetCharacterModelById(int id) const;
  const ShadowCardModel* GetShadowCardModelById(int id) const;

  // Both ends count. A season whose dates cannot be read holds no moment.
  bool IsWithinDates(DateTime utc) const;
  // Unset (zero ticks) until IsWithinDates has read them.
  DateTime startUTCDate() const { return start_; }
  DateTime endUTCDate() const { return end_; }

 private:
  mutable DateTime start_;
  mutable DateTime end_;
  mutable bool warned_ = false;
};

}  // namespace bingo::core
