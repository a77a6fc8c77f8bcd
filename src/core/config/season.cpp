/*
 * Reads a season from JSON, finds its parts by id, and tests whether a moment falls inside its
 * dates. The dates stay as text after Read; IsWithinDates parses them on every call and stores the
 * parsed pair, so it has to run before startUTCDate and endUTCDate mean anything.
 */
#include "core/config/season.h"

#include <utility>

#include "core/common/find_by.h"
#include "core/data/json_view.h"
#include "platform/engine/log.h"

namespace bingo::core {

// The first five keys must be present, though their lists may be empty. The last four may be left
// out, so a season without dates loads without an error and is turned down later by IsWithinDates.
Season Season::Read(const JsonView& json) {
  Season season;
  json.Get("Id", season.Id);
  json.Get("SeasonalCities", season.SeasonalCities);
  json.Get("SeasonalCharacters", season.SeasonalCharacters);
  json.Get("Name", season.Name);
  json.Get("AllShadowCards", season.AllShadowCards);
  json.GetIfPresent("SeasonType", season.SeasonType);
  json.GetIfPresent("Repeat", season.Repeat);
  json.GetIfPresent("StartUTCDate", season.StartUTCDate);
  json.GetIfPresent("EndUTCDate", season.EndUTCDate);
  return season;
}

// The pointer leads into SeasonalCities, so it must not outlive this season or a change to that
// list.
const SeasonalCityModel* Season::GetSeasonalCityModel() const {
  return SeasonalCities.empty() ? nullptr : &SeasonalCities.front();
}

const CharacterModel* Season::GetCharacterModelById(int id) const {
  return FindBy(SeasonalCharacters, &CharacterModel::Id, id);
}

const ShadowCardModel* Season::GetShadowCardModelById(int id) const {
  return FindBy(AllShadowCards, &ShadowCardModel::Id, id);
}

bool Season::IsWithinDates(DateTime utc) const {
  const auto start = DateTime::ParseIso(StartUTCDate);
  const auto end = DateTime::ParseIso(EndUTCDate);
  if (!start || !end) {
    // The exchange sets the flag and returns its old value, so repeated checks of one season log a
    // single warning.
    if (!std::exchange(warned_, true)) {
      Log::Warning("Skipping the season {}: its dates '{}' to '{}' cannot be read", Name, StartUTCDate,
                   EndUTCDate);
    }
    return false;
  }
  // Stored even when utc lies outside the window. On the unreadable path above, both keep what
  // they held before.
  start_ = *start;
  end_ = *end;
  return start_ <= utc && utc <= end_;
}

}  // namespace bingo::core
