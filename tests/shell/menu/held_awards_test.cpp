/*
 * Checks that awards are kept back while some component holds them, and handed over once when the
 * last holder is gone. Hold and Release frame the wait, Keep stores an award, and TakeReleased
 * empties the store when nothing holds it any more.
 */
#include "shell/menu/held_awards.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace bingo::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Holder : public Component {};

class HeldAwardsTest : public testing::EngineTest {
 protected:
  HeldAwardsTest() {
    const Node root = Open(R"(Item { objectName: "Wheel" } Item { objectName: "Slot" })");
    wheel = root.Find("Wheel").AddComponent<Holder>();
    slot = root.Find("Slot").AddComponent<Holder>();
  }

  static core::UnlockedAchievement Award(int stage) { return {{}, stage}; }
  static std::vector<int> Stages(const std::vector<core::UnlockedAchievement>& awards) {
    std::vector<int> stages;
    for (const auto& award : awards) stages.push_back(award.UnlockIndex);
    return stages;
  }

  Ref<Holder> wheel, slot;
};

TEST_F(HeldAwardsTest, AreShownOnceWhenNoHolderIsLeftWhetherReleasedOrGone) {
  HeldAwards awards;
  // False leaves the award with the caller. It is not stored, so the count below is 2 and not 3.
  EXPECT_FALSE(awards.Keep(Award(0))) << "nothing holds it back";
  awards.Hold(*wheel);
  awards.Hold(*slot);
  EXPECT_TRUE(awards.Keep(Award(1)));
  EXPECT_TRUE(awards.Keep(Award(2)));
  awards.Release(*wheel);
  EXPECT_THAT(awards.TakeReleased(), IsEmpty()) << "the slot still holds them";
  EXPECT_EQ(awards.Count(), 2);

  slot->node().Destroy();
  // Steps a frame so that the destruction goes through. The slot is never released: its end alone
  // must lift the hold.
  Wait();
  EXPECT_THAT(Stages(awards.TakeReleased()), ElementsAre(1, 2));
  EXPECT_THAT(awards.TakeReleased(), IsEmpty()) << "shown twice";
  EXPECT_EQ(awards.Count(), 0);
}

TEST_F(HeldAwardsTest, WhatAMenuHeldWhenItWentIsShownByTheNext) {
  {
    // Destroyed at the end of this block with its award untaken. The award must outlive it, but
    // the wheel's hold must not, although the wheel still exists.
    HeldAwards gone;
    gone.Hold(*wheel);
    gone.Keep(Award(3));
  }
  HeldAwards next;
  EXPECT_EQ(next.Count(), 1);
  EXPECT_THAT(Stages(next.TakeReleased()), ElementsAre(3));
}

}  // namespace
}  // namespace bingo::shell
