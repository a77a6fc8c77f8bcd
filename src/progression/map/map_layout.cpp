/*
 * Reads the map's points from the built-in JSON table, one city and one sign for each entry, in id
 * order.
 */
#include "progression/map/map_layout.h"

#include "core/data/built_in_table.h"

namespace bingo::progression {

const MapLayout& MapLayout::BuiltIn() { return core::BuiltInTable<MapLayout>("data/map_layout"); }

MapLayout MapLayout::Read(const core::JsonView& json) {
  MapLayout layout;
  json.Get("inactiveSeconds", layout.inactiveSeconds);
  // Other code indexes the points by every id below kMaxAmountOfCities.
  json["cities"].ExpectCount(kMaxAmountOfCities);
  for (const core::JsonView& city : json["cities"].Items()) {
    layout.cityLocations.push_back({city["x"].Float(), city["y"].Float()});
    // A sign stands at its city's height and has only its own x.
    layout.signLocations.push_back({city["signX"].Float(), city["y"].Float()});
  }
  return layout;
}

}  // namespace bingo::progression
