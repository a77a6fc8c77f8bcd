// The shipped tables agree with each other, with the pictures and with what the rules expect of them.
#include <gmock/gmock.h>

#include <algorithm>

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
  for (const auto* items : {&tuning.CoinItems, &tuning.GemItems, &tuning.PowerupIems}) {
    for (const PurchaseItem& item : *items) pictures.push_back(item.icon);
  }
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
    ASSERT_TRUE(city);
    const bool regular = id < GameConst::MAX_LEVELS;
    EXPECT_TRUE(regular ? config.GetCharacterModel(city->CharacterId)
                        : config.GetSeasonalCharacterModel(city->CharacterId));
    // The end of a round works a card's id out from its city and slot.
    ASSERT_THAT(city->ShadowCardIds, ::testing::ElementsAre(3 * id, 3 * id + 1, 3 * id + 2));
    for (int card : city->ShadowCardIds)
      EXPECT_EQ(config.GetShadowCardModel(card)->Name, cards.at(card)["name"].Text());
    EXPECT_LE(city->MinAmountOfStarsNeedToUnlock, regular ? id * GameConst::MaxStarCountLevel : 0);
    // The instant game checks the balance against its own formula, which must cover the real price.
    EXPECT_GE(config.TicketBasePrice * (id + 1), city->GetBaseBingoCardCost());
  }
}

TEST_F(BuiltInDataTest, LaddersRiseAndFitTheRecord) {
  const std::vector<int>& xp = GameConfig::Instance->XP_ToReachLevel;
  ASSERT_GT(xp.size(), 50u);
  EXPECT_TRUE(Rises({xp.begin() + 1, xp.end()}));

  const Tuning& tuning = Tuning::BuiltIn();
  for (const AchievementItem& item : tuning.AchvItems)
    EXPECT_TRUE(Rises(item.ItemCount)) << item.DisplayName[0];
  EXPECT_EQ(tuning.FlatStageIndex(AchievementType::PUZZLES_COMPLETE, tuning.AchvItems.back().StageCount()),
            kAchievementStages);
  EXPECT_THAT(tuning.CustomDaubColors, ::testing::Contains(PlayerProfile::Create("G_1")->GetDaubColor()));
}

TEST_F(BuiltInDataTest, PacksStandWhereTheStoreLooksForThem) {
  const ShopConfig& shop = *ShopConfig::Instance;
  std::vector<std::string> ids;
  for (const CoinPack& pack : shop.coinPack) ids.push_back(pack.id);
  EXPECT_THAT(ids,
              ::testing::ElementsAre(GameConst::COIN_PACK1, GameConst::COIN_PACK2, GameConst::COIN_PACK3,
                                     GameConst::COIN_PACK4, GameConst::COIN_PACK5, GameConst::COIN_PACK6));
  EXPECT_EQ(Tuning::BuiltIn().CoinItems.size(), shop.coinPack.size());
  EXPECT_EQ(Tuning::BuiltIn().GemItems.size(), shop.gemPack.size());
  ASSERT_EQ(Tuning::BuiltIn().PowerupIems.size(), shop.powerUpPack.size());
  for (int kind = 0; kind < kPowerupKinds; ++kind) {
    EXPECT_EQ(shop.powerUpPack.at(kind).index, kind);
    EXPECT_EQ(shop.powerUpPack.at(kind).name, GetTitle(static_cast<PowerupType>(kind)));
  }
}

}  // namespace
}  // namespace bingo::core
