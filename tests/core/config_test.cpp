// Reading the configuration, the season windows, and the tuning component.
#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "core/config/game_config.h"
#include "core/config/json_reader.h"
#include "core/config/offer_config.h"
#include "core/config/shop_config.h"
#include "core/config/user_joined_config.h"
#include "core/data/built_in_table.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/clock.h"
#include "support/run_test.h"

namespace bingo::core {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class ConfigTest : public testing::RunTest {
 protected:
  // The season that is on at that moment, or nothing.
  static std::string SeasonAt(const char* moment) {
    // The moment stays set after the call, and the configuration remembers the season it found, so
    // the order of the calls within a test matters. The instance is fetched anew in each call
    // because a reload may replace it.
    Calendar::Set(*DateTime::ParseIso(moment));
    GameConfig& config = *GameConfig::Instance;
    return config.ShouldShowSeasonalAssets() ? config.GetCurrentSeason()->GetName() : "";
  }
};

TEST_F(ConfigTest, ABrokenFileIsReportedByNameAndKey) {
  // Each case puts one value at a JSON pointer and names the exact message. A null counts as a
  // missing key, a number in quotes is not accepted as a number, and a fixed list must have its
  // full length.
  const struct {
    const char* place;
    nlohmann::json value;
    const char* error;
  } cases[] = {
      {"/InitialCoins", nullptr, "File: InitialCoins: missing, expected a whole number"},
      {"/allCityModels/2/BingoRule/BaseCostPerCard", "5",
       "File: allCityModels[2].BingoRule.BaseCostPerCard: expected a whole number"},
      {"/MaxPowerUp", {1, 2}, "File: MaxPowerUp: expected a list of 6"},
      {"/AllSeasons/0", 3, "File: AllSeasons[0]: expected an object"},
  };
  for (const auto& test : cases) {
    // Parsed afresh for every case, so that just one value is broken at a time and the message can
    // only be about that one.
    auto json = nlohmann::json::parse(JsonReader::LoadResourceTextfile("GameConfig"));
    json[nlohmann::json::json_pointer(test.place)] = test.value;
    EXPECT_THAT([&] { GameConfig::Read(JsonView::Parse(json.dump(), "File")); },
                ThrowsMessage<DataError>(StrEq(test.error)));
  }
  EXPECT_THAT([] { BuiltInTable<int>("data/nothing"); },
              ThrowsMessage<DataError>(StrEq("data/nothing: the file is missing")));
}

TEST_F(ConfigTest, ASeasonIncludesBothEndsAndNoOtherFollowsItUntilAReload) {
  EXPECT_EQ(SeasonAt("2026-11-30T23:59:59"), "");
  EXPECT_EQ(SeasonAt("2026-12-01T00:00:00"), "Christmas");
  EXPECT_EQ(SeasonAt("2027-01-15T23:59:59"), "Christmas");
  // The day after the last day has no season. Christmas nevertheless remains the current season,
  // which is why Halloween does not appear in October until the configuration has been loaded
  // again.
  EXPECT_EQ(SeasonAt("2027-01-16T00:00:00"), "");
  EXPECT_EQ(SeasonAt("2027-10-01T00:00:00"), "");
  JsonReader::GetLocalGameConfig();
  EXPECT_EQ(SeasonAt("2027-10-01T00:00:00"), "Halloween");
}

TEST_F(ConfigTest, TheFirstSeasonWithReadableDatesWinsOverOneTheFileCallsCurrent) {
  GameConfig& config = *GameConfig::Instance;
  config.currentSeason = config.AllSeasons[1];
  // With the earlier start the first season is on at 2026-12-24, a day that lies within Christmas
  // too, so the answer shows which of them is preferred.
  config.AllSeasons[0].StartUTCDate = "2026-01-01";
  // The vector may be given one of its own elements here, as insert has to cope with that. The
  // season with good dates moves to index 1, and the copy at index 0 gets the unreadable end.
  config.AllSeasons.insert(config.AllSeasons.begin(), config.AllSeasons[0]);
  config.AllSeasons[0].Name = "Broken";
  config.AllSeasons[0].EndUTCDate = "soon";
  EXPECT_EQ(SeasonAt("2026-12-24"), "Halloween");
  EXPECT_TRUE(log.Contains("Skipping the season Broken"));
}

TEST_F(ConfigTest, LookupsTryRegularCitiesFirstAndCitiesUnlockInFileOrder) {
  GameConfig& config = *GameConfig::Instance;
  // Gives a seasonal city the id of a regular one: the lookup must still return the regular city,
  // San Francisco.
  config.AllSeasons[0].SeasonalCities[0].Id = 1;
  EXPECT_EQ(config.GetCityModel(1)->GetName(), "San Francisco");
  EXPECT_EQ(config.GetCityModel(8)->GetName(), "North Pole");
  EXPECT_EQ(config.GetCityModel(9), nullptr);
  EXPECT_EQ(config.GetCharacterModel(8), nullptr);
  EXPECT_EQ(config.GetSeasonalCharacterModel(8)->GetName(), "Nils");

  auto player = PlayerProfile::Create("G_1");
  for (int id = 0; id < 7; ++id) {
    // No player is passed, so the answer depends on the current record, to which the loop adds the
    // city just offered. After the seventh the result is null, as seasonal cities are not offered.
    ASSERT_EQ(config.GetNextCityAvailableToUnlock()->GetId(), id);
    player->AddUsersCity(GameFactory::CreateNewCityForUser(id));
  }
  EXPECT_EQ(config.GetNextCityAvailableToUnlock(), nullptr);
}

TEST_F(ConfigTest, CloudNodesMayLackKeysButNotHoldOtherTypes) {
  EXPECT_TRUE(OfferConfig::Instance->MixPack.empty());
  const auto offers =
      OfferConfig::FromJson(R"({"MixPack":[null,{"id":"a","Gems":5,"isActive":true,"x":1}]})");
  ASSERT_TRUE(offers);
  // The last entry is the one with values. Its absent coins read as 0 and its unknown key x is
  // ignored, whereas a text in place of a number makes the whole file fail to load.
  const MixPack& pack = offers->MixPack.back();
  EXPECT_EQ(std::tie(pack.id, pack.coins, pack.Gems, pack.isActive), std::tuple("a", 0, 5, true));
  EXPECT_FALSE(OfferConfig::FromJson(R"({"MixPack":[{"coins":"lots"}]})"));
  EXPECT_TRUE(log.Contains("offer_config: MixPack[0].coins"));

  // The keys are numbered, and the number at the end of the key is the position in the list.
  EXPECT_EQ(
      UserJoinedConfig::FromJson(R"({"CityUserCount":{"baseUserValue6":9}})")->CityUserCount.baseUserValue[6],
      9);
  EXPECT_FALSE(UserJoinedConfig::FromJson("{"));
}

TEST_F(ConfigTest, TheNextLevelNeedsTheDifferenceOfTwoEntries) {
  GameConfig::Instance->XP_ToReachLevel = {0, 0, 100, 250};
  GameSettings settings;
  settings.OnEnable();
  auto player = PlayerProfile::Create("G_1");
  // Level 1 needs 100 - 0 and level 2 needs 250 - 100 = 150. Level 3 is the last entry and has no
  // next one, so it gives -1. INT_MAX must not overflow while the next entry is looked for, and
  // negative levels are refused as well.
  for (const auto& [level, needed] : {std::pair{1, 100}, {2, 150}, {3, -1}, {INT_MAX, -1}, {-4, -1}}) {
    player->Level = level;
    EXPECT_EQ(GameSettings::instance->XP_RequiredToReachNextLevel(), needed) << level;
  }
  EXPECT_TRUE(log.Contains("Maximum XP Reached"));
}

TEST_F(ConfigTest, StoreItemsAreFilledWhereBothListsHaveAnEntry) {
  *ShopConfig::Instance = {{{"pack", 100, 0.99f}}, std::vector(40, GemPack{20, 500}), {{"Candle", 4, 5, 12}}};
  GameSettings settings;
  // Store entries and packs are paired by position. Only one coin pack is given, so the second
  // coin item keeps its zeros, and gem packs beyond the store's list are not used. Coin items are
  // bought with money, power-ups with gems.
  settings.SetShopValues();
  EXPECT_EQ(settings.CoinItems[0].Name(), "pack_100_0.99");
  EXPECT_EQ(settings.CoinItems[0].buyWith, BuyWith::Money);
  EXPECT_EQ(settings.CoinItems[1].Name(), "Coins_0_0");
  EXPECT_EQ(settings.GemItems.back().Name(), "Gems_20_500");
  EXPECT_EQ(settings.PowerupIems[0].Name(), "Candle_5_12");
  EXPECT_EQ(settings.PowerupIems[0].buyWith, BuyWith::Gems);
  EXPECT_EQ(settings.PowerupIems[0].powerupType, PowerupType::LUCKY_CANDLE);
}

TEST_F(ConfigTest, ProfileRowsCountOnlyTheLatestCompletedCityStage) {
  GameSettings settings;
  settings.OnEnable();
  const auto player = PlayerProfile::FromJson(
      R"({"Coins":70,"MaxCoins":5,"AchievementUnlockedStatus":[1,99,-1,-1,-1,-1,4]})");
  // Refresh takes no player and reads the current record, while FromJson only returns one, so it
  // is put in place by hand.
  PlayerProfile::Instance = player;
  ProfileItem::Refresh(ProfileItem::kRows);
  // Status 1 stands for 2 completed stages, the oversized 99 is held to the 7 stages there are,
  // and the city entry with 4 adds 1 instead of 5, which makes 10. Entries missing from the list
  // count as not completed.
  EXPECT_EQ(ProfileItem::GetAmount(3), "10/91");
  EXPECT_EQ(ProfileItem::GetAmount(4), "0%");
  EXPECT_EQ(ProfileItem::GetAmount(6), "70");
  EXPECT_EQ(ProfileItem::GetAmount(19), "");
}

}  // namespace
}  // namespace bingo::core
