/*
 * Compares the map plan for several counts of owned cities with a table, field by field so that a
 * failure names the part that differs.
 */
#include "progression/map/map_plan.h"

#include <gtest/gtest.h>

namespace bingo::progression {
namespace {

TEST(MapPlan, CloudsSignsAndTheScrollLimitFollowTheCitiesOwned) {
  struct Case {
    int owned;
    bool unlocked;
    MapPlan plan;
  };
  // Signs are added at 3 and at 6 owned cities. From 7 on nothing changes, so 12 must give the
  // same plan as 7.
  const Case cases[] = {
      {1, false, {{{1, true}, {2, false}}, 1.7f, true, {}}},
      {2, true, {{{2, false}, {3, false}}, 2.4f, true, {}}},
      {3, true, {{{3, false}, {4, false}}, 3.3f, true, {2}}},
      {5, false, {{{5, true}, {6, false}}, 5.0f, false, {2}}},
      {6, false, {{{6, true}}, 5.7f, false, {2, 5}}},
      {7, false, {{}, 6.0f, true, {2, 5}}},
      // A damaged record.
      {12, false, {{}, 6.0f, true, {2, 5}}},
  };
  for (const auto& [owned, unlocked, expected] : cases) {
    SCOPED_TRACE(owned);
    const MapPlan plan = PlanMap(owned, unlocked);
    EXPECT_EQ(plan.covers, expected.covers);
    EXPECT_EQ(plan.scrollLimit, expected.scrollLimit);
    EXPECT_EQ(plan.upperCloud, expected.upperCloud);
    EXPECT_EQ(plan.signs, expected.signs);
  }
}

}  // namespace
}  // namespace bingo::progression
