// Where the cities and their signs stand, from data/map_layout.
#pragma once

#include <vector>

#include "core/data/json_view.h"

namespace bingo::progression {

// Points are measured from the middle of the map's bottom edge.
struct MapLayout {
  static constexpr int kMaxAmountOfCities = 7;

  std::vector<Vec2> cityLocations;  // by city id
  std::vector<Vec2> signLocations;
  // Without scrolling, before the scroll arrows toggle.
  int inactiveSeconds = 0;

  static const MapLayout& BuiltIn();
  static MapLayout Read(const core::JsonView& json);

  bool IsLeft(int city) const { return cityLocations.at(city).x < 0; }
  float Spacing() const {
    return (cityLocations.back().y - cityLocations.front().y) / (kMaxAmountOfCities - 1);
  }
};

}  // namespace bingo::progression
