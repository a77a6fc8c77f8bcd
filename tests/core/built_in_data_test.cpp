// The shipped tables agree with each other, with the pictures and with what the rules expect of them.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "core/config/game_config.h"
#include "core/config/json_reader.h"
#include "core/config/shop_config.h"
#include "core/data/json_view.h"
#include "core/record/player_profile.h"
#include "core/tuning/tuning.h"
#include "platform/engine/resources.h"
#include "support/run_test.h"

namespace bingo::core {
namespace {

using BuiltInDataTest = testing::RunTest;

// Strictly rising: the search looks for a neighbouring pair whose left value is greater than or
// equal to the right, so {1, 2, 2} fails on its repeated 2. An empty list or a single value counts
// as rising.
bool Rises(const std::vector<int>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::greater_equal()) == values.end();
}

TEST_F(BuiltInDataTest, EveryPictureExists) {
  JsonReader::CheckBuiltInFiles();
  const Tuning& tuning = Tuning::BuiltIn();
  std::vector<std::string> pictures;
  for (const auto& item : tuning.AchvItems)
    pictures.insert(pictures.end(), item.Icons.begin(), item.Icons.end());
  for (const auto& row : tuning.ProfileItems)
    pictures.insert(pictures.end(), row.Icon.begin(), row.Icon.end());
  for (const auto& style : tuning.CustomRivuVeems) pictures.push_back(style.Icon);
  // Looping over pointers keeps the three lists from being copied into the initializer list.
  for (const auto* items : {&tuning.CoinItems, &tuning.GemItems, &tuning.PowerupIems}) {
    for (const PurchaseItem& item : *items) pictures.push_back(item.icon);
  }
  // Ids 0 to 6 are the regular cities, 7 and 8 the seasonal ones. The outline's folder is named by
  // piece count, so cities with equally large puzzles add the same path again, which only repeats
  // a check.
  for (int id = 0; id < 9; ++id) {
    pictures.push_back(fmt::format("Items/Puzzle/{}/Outline", SavedPuzzleJson::GetPieceCountFromLevel(id)));
  }
  for (const std::string& path : pictures)
    EXPECT_TRUE(Resources::Exists(ResourceKind::Picture, path)) << path;
}

TEST_F(BuiltInDataTest, EveryCityHasItsHostAndCardsAndCanBeReached) {
  const GameConfig& config = *GameConfig::Instance;
  const std::vector<JsonView> cards = JsonView::Load("data/shadow_cards").Items();
  for (int id = 0; id < 9; ++id) {
    SCOPED_TRACE(id);
    const CityModel* city = config.GetCityModel(id);
    // Stops the test here, since everything below reads through the pointer.
    ASSERT_TRUE(city);
    const bool regular = id < GameConst::MAX_LEVELS;
    EXPECT_TRUE(regular ? config.GetCharacterModel(city->CharacterId)
                        : config.GetSeasonalCharacterModel(city->CharacterId));
    // The end of a round works a card's id out from its city and slot.
    ASSERT_THAT(city->ShadowCardIds, ::testing::ElementsAre(3 * id, 3 * id + 1, 3 * id + 2));
    // A card's id is also its position in the shadow card table. City 8 ends with card 3 * 8 + 2 =
    // 26, so the table needs at least 27 entries or at() throws.
    for (int card : city->ShadowCardIds)
      EXPECT_EQ(config.GetShadowCardModel(card)->Name, cards.at(card)["name"].Text());
    // A regular city may ask for no more stars than the cities before it can give: city 2 at most
    // twice MaxStarCountLevel, city 0 none. Seasonal cities must not ask for any.
    EXPECT_LE(city->MinAmountOfStarsNeedToUnlock, regular ? id * GameConst::MaxStarCountLevel : 0);
    // The instant game checks the balance against its own formula, which must cover the real price.
    EXPECT_GE(config.TicketBasePrice * (id + 1), city->GetBaseBingoCardCost());
  }
}

// A season comes back as one entry a year. The entries of one season must agree on everything but their
// dates: the record a player was given names the season's city, and is found again by that city's id.
TEST_F(BuiltInDataTest, EachSeasonComesBackEveryYearAsItWas) {
  const auto file = nlohmann::json::parse(JsonReader::LoadResourceTextfile("GameConfig"));
  std::map<std::string, nlohmann::json> firstOfName;
  std::map<std::string, std::vector<int>> yearsOfName;
  std::vector<std::pair<DateTime, DateTime>> windows;
  // Taken by value because the dates are erased from the entry further down, after the window and
  // the year have been read from it.
  for (nlohmann::json season : file.at("AllSeasons")) {
    const std::string name = season.at("Name");
    const auto start = DateTime::ParseIso(season.at("StartUTCDate").get<std::string>());
    const auto end = DateTime::ParseIso(season.at("EndUTCDate").get<std::string>());
    ASSERT_TRUE(start && end && *start < *end) << season.dump();
    // Both comparisons are strict because a season includes both its ends: two windows that share
    // a single moment already overlap.
    for (const auto& [from, to] : windows) EXPECT_TRUE(*end < from || to < *start) << season.dump();
    windows.emplace_back(*start, *end);
    yearsOfName[name].push_back(std::stoi(season.at("StartUTCDate").get<std::string>().substr(0, 4)));
    season.erase("StartUTCDate");
    season.erase("EndUTCDate");
    // try_emplace keeps the first entry stored under a name and returns it for later ones. The
    // first is thus compared with itself and the following years with the first.
    EXPECT_EQ(season, firstOfName.try_emplace(name, season).first->second) << name;
  }
  ASSERT_EQ(yearsOfName.size(), 2u);
  for (const auto& [name, years] : yearsOfName) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Rises(years));
    EXPECT_LE(years.front(), 2027);
    EXPECT_GE(years.back(), 2037);
    // Together with the strict rise this rules out a skipped year: 2027 to 2037 must be 11
    // entries, and a gap would leave fewer.
    EXPECT_EQ(years.back() - years.front() + 1, std::ssize(years));
  }
}

TEST_F(BuiltInDataTest, LaddersRiseAndFitTheRecord) {
  const std::vector<int>& xp = GameConfig::Instance->XP_ToReachLevel;
  ASSERT_GT(xp.size(), 50u);
  // Entry 0 is left out, because the step from level 1 to level 2 is the first difference that is
  // used and entry 1 may equal entry 0.
  EXPECT_TRUE(Rises({xp.begin() + 1, xp.end()}));

  const Tuning& tuning = Tuning::BuiltIn();
  for (const AchievementItem& item : tuning.AchvItems)
    EXPECT_TRUE(Rises(item.ItemCount)) << item.DisplayName[0];
  // The index just past the last stage of the last achievement is the number of all stages, which
  // must match the room the record has for them.
  EXPECT_EQ(tuning.FlatStageIndex(AchievementType::PUZZLES_COMPLETE, tuning.AchvItems.back().StageCount()),
            kAchievementStages);
  EXPECT_THAT(tuning.CustomDaubColors, ::testing::Contains(PlayerProfile::Create("G_1")->GetDaubColor()));
}

TEST_F(BuiltInDataTest, PacksStandWhereTheStoreLooksForThem) {
  const ShopConfig& shop = *ShopConfig::Instance;
  std::vector<std::string> ids;
  for (const CoinPack& pack : shop.coinPack) ids.push_back(pack.id);
  // The order matters as much as the ids: the right six packs in another order fail.
  EXPECT_THAT(ids,
              ::testing::ElementsAre(GameConst::COIN_PACK1, GameConst::COIN_PACK2, GameConst::COIN_PACK3,
                                     GameConst::COIN_PACK4, GameConst::COIN_PACK5, GameConst::COIN_PACK6));
  EXPECT_EQ(Tuning::BuiltIn().CoinItems.size(), shop.coinPack.size());
  EXPECT_EQ(Tuning::BuiltIn().GemItems.size(), shop.gemPack.size());
  ASSERT_EQ(Tuning::BuiltIn().PowerupIems.size(), shop.powerUpPack.size());
  // Position, index and name must all agree with the enum value, as a pack is looked up by the
  // number of its kind.
  for (int kind = 0; kind < kPowerupKinds; ++kind) {
    EXPECT_EQ(shop.powerUpPack.at(kind).index, kind);
    EXPECT_EQ(shop.powerUpPack.at(kind).name, GetTitle(static_cast<PowerupType>(kind)));
  }
}

}  // namespace
}  // namespace bingo::core
