// Which season the map offers on a given day, and the city record it brings.
#include "progression/season/seasonal_manager.h"

#include <gtest/gtest.h>

#include "core/config/game_config.h"
#include "core/config/json_reader.h"
#include "core/record/player_profile.h"
#include "platform/engine/clock.h"
#include "support/run_test.h"

namespace bingo::progression {
namespace {

using core::PlayerProfile;
using Kind = core::Enumerators::bingoType;

class SeasonalManagerTest : public testing::RunTest {
 protected:
  // A fresh start of the game on that day: the season found stays current until the configuration is
  // loaded again.
  bool StartOn(const char* moment) {
    Calendar::Set(*DateTime::ParseIso(moment));
    core::JsonReader::GetLocalGameConfig();
    return manager.ActivateSeasonalContent();
  }

  SeasonalManager manager;
  std::shared_ptr<PlayerProfile> player = PlayerProfile::Create("G_1");
};

TEST_F(SeasonalManagerTest, EachSeasonReturnsYearAfterYearWithTheCityTheyWereFirstGiven) {
  ASSERT_TRUE(StartOn("2027-10-31T20:00:00Z"));
  player->GetSeasonalOwnedCityByModelId(7)->IncrementBingoCount(Kind::Normal, 3);
  ASSERT_TRUE(StartOn("2027-12-24T20:00:00Z"));
  player->GetSeasonalOwnedCityByModelId(8)->IncrementBingoCount(Kind::Normal, 5);

  const struct {
    const char* moment;
    const char* season;
    int city;
    int bingos;
  } cases[] = {
      {"2031-10-01T00:00:00Z", "Halloween", 7, 3}, {"2031-11-07T23:59:59Z", "Halloween", 7, 3},
      {"2031-12-01T00:00:00Z", "Christmas", 8, 5}, {"2032-01-15T23:59:59Z", "Christmas", 8, 5},
      {"2031-07-01T12:00:00Z", "", 0, 0},          {"2031-11-08T00:00:00Z", "", 0, 0},
      {"2032-01-16T00:00:00Z", "", 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.moment);
    const bool on = StartOn(test.moment);
    EXPECT_EQ(on, *test.season != '\0');
    if (!on) continue;
    const core::Season& season = *manager.GetCurrentSeason();
    EXPECT_EQ(season.GetName(), test.season);
    EXPECT_TRUE(season.IsWithinDates(Calendar::UtcNow()));
    EXPECT_EQ(season.GetSeasonalCityModel()->GetId(), test.city);
    EXPECT_EQ(player->GetLevelBingos(test.city), test.bingos);
  }
  // No year has added a record of its own.
  EXPECT_EQ(player->ownedSeasonalCities.size(), 2u);
}

}  // namespace
}  // namespace bingo::progression
