// A short form of the endurance runs: random input from a new and a late record, and kills at random moments.
#include <gtest/gtest.h>

#include "monkey/kills.h"
#include "monkey/monkey.h"
#include "support/run_test.h"
#include "support/temp_folder.h"

namespace bingo::testing {
namespace {

class Endurance : public ::testing::TestWithParam<bool> {};

TEST_P(Endurance, RandomInputBreaksNothing) {
  LogCapture log;
  TempFolder data;
  app::Options options;
  options.dataDir = data.path();
  for (const std::uint32_t seed : {11u, 12u}) {
    monkey::Monkey monkey(options, seed, GetParam());
    try {
      while (monkey.actions() < 1500) monkey.Act();
    } catch (const monkey::MonkeyError& error) {
      ADD_FAILURE() << "seed " << seed << ": " << error.what();
    }
    // Every scene had its turn.
    for (const char* scene : {"Map", "Level1", "Casino"})
      EXPECT_GT(monkey.visits().count(scene), 0u) << scene;
  }
}

INSTANTIATE_TEST_SUITE_P(Records, Endurance, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Late" : "New"; });

TEST(Kills, EverySaveBeforeAKillIsThereAfterIt) {
  TempFolder data;
  EXPECT_EQ(monkey::RunKills({BINGO_MONKEY, data.File("game"), 6, 3, {}}), 0);
  TempFolder late;
  EXPECT_EQ(monkey::RunKills({BINGO_MONKEY, late.File("game"), 4, 4, {"--late"}}), 0);
}

}  // namespace
}  // namespace bingo::testing
