/*
 * Derives the clouds, the scroll limit and the signs from the owned count alone, apart from how
 * full the first cover is.
 */
#include "progression/map/map_plan.h"

#include <algorithm>
#include <array>

#include "progression/map/map_layout.h"
#include "progression/milestone/milestone_set.h"

namespace bingo::progression {

MapPlan PlanMap(int owned, bool unlocked) {
  constexpr int kCities = MapLayout::kMaxAmountOfCities;
  constexpr std::array<float, kCities> kScrollLimits{1.7f, 2.4f, 3.3f, 4.0f, 5.0f, 5.7f, 6.0f};
  owned = std::clamp(owned, 1, kCities);

  MapPlan plan;
  // With 3 owned, ids 0 to 2 are open and the covers fall on 3 and 4; with 6 owned, only on 6.
  if (owned < kCities) plan.covers.push_back({owned, !unlocked});
  if (owned + 1 < kCities) plan.covers.push_back({owned + 1, false});
  plan.scrollLimit = kScrollLimits[owned - 1];
  // True for 1 to 4 owned and for 7, false for 5 and 6.
  plan.upperCloud = owned + 2 < kCities || owned == kCities;
  // The last city of each complete set: 2 owned give no sign, 3 give city 2, 6 give cities 2 and
  // 5.
  for (int city = MilestoneSet::kCities - 1; city < owned; city += MilestoneSet::kCities)
    plan.signs.push_back(city);
  return plan;
}

}  // namespace bingo::progression
