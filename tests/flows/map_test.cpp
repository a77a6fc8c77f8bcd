// The map: its cities, their unlocking, the milestone chests and the seasons.
#include <gmock/gmock.h>

#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/record/game_factory.h"
#include "flows/round_flow_test.h"
#include "platform/engine/engine.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::Not;

// In seconds, the unit MoveClock takes.
constexpr double kDay = 86'400;
constexpr char kToast[] = "PowerupToast/Image/Text";
constexpr char kUnlockSound[] = "Sounds/Effects/unlockSFX";

// Looks the instance up on each call, so it also serves after a restart.
PlayerProfile& Player() { return *PlayerProfile::Instance; }

// The result is dereferenced unchecked, so the id must exist in the configuration.
const core::CityModel& Model(int cityId) { return *core::GameConfig::Instance->GetCityModel(cityId); }
int BingoTarget(int cityId) { return Model(cityId).GetMaxAmountOfTotalBingosToComplete(); }

// Owns the city with its first `goals` goals reached; the fourth brings the fifth star.
void Reach(PlayerProfile& player, int cityId, int goals) {
  if (!player.DoesUserOwnCity(cityId)) {
    // A city added here counts as an old one: with the flag cleared, the map has no unlocking to
    // celebrate for it.
    player.AddUsersCity(core::GameFactory::CreateNewCityForUser(cityId)).SetNewlyUnlockedFlag(false);
  }
  core::UsersCity& city = *player.GetUsersCityByModelId(cityId);
  const core::CityModel& model = *city.GetCityModel();
  using Kind = core::Enumerators::bingoType;
  // The goals build on each other: 2 fills bingos and four corners, 3 adds the shadow cards, 4 the
  // puzzle pieces. With 0 the city is owned but has no star.
  if (goals > 0) city.SetBingoCount(Kind::Normal, model.GetMaxAmountOfTotalBingosToComplete());
  if (goals > 1) city.SetBingoCount(Kind::FourCorner, model.GetMaxAmountOfFourCornerBingosToComplete());
  if (goals > 2) {
    for (const int card : model.GetShadowCardIds()) city.ShadowCardCollected(card, 1);
  }
  if (goals > 3) player.AddPuzzlePiece(cityId, model.GetMaxAmountOfPuzzlePiecesToComplete());
}

class MapFlow : public RoundFlowTest {
 protected:
  // The position in the list is the city id. {4, 3, 3, 0} gives cities 0 to 3 with 5, 3, 3 and 0
  // stars; a city past the end gets nothing from here and has to be unlocked by stars.
  void LaunchWithGoals(const std::vector<int>& goalsByCity) {
    LaunchAsRegular([&](PlayerProfile& player) {
      for (int city = 0; city < std::ssize(goalsByCity); ++city) Reach(player, city, goalsByCity[city]);
    });
  }

  void Restart() {
    Launch();
    WaitForScene("Map");
    game->Wait(0.1);
  }

  // Plays one whole round with two tickets and comes back to the map. The last wait lets the map
  // settle before positions are read.
  void PlayAndReturn(int city) {
    EnterCity(city);
    BuyTickets(2);
    PlayRound();
    CollectRewards();
    game->Wait(1);
    // Every third round asks for a rating.
    if (game->CanTap("Close")) game->Tap("Close");
    Tap("GotoMap");
    WaitForScene("Map");
    game->Wait(4);
  }

  // Demands that the whole height lies between the bars: on a screen 1920 high, from 100 down to
  // 1810. Only the vertical position is looked at.
  bool InView(std::string_view path) {
    const auto seen = game->See(path);
    return seen.y >= 100 && seen.y + seen.height <= Screen::Size().y - 110;
  }

  int Stars(std::string_view row) { return game->See(row).node.Get<int>("earned"); }
};

TEST_F(MapFlow, ALockedCityOnlySaysWhatItTakes) {
  // One star is too few for the second city, so it stays locked.
  LaunchWithGoals({1});
  game->Wait(1);
  Shot("map_new");
  EXPECT_TRUE(InView("City0") && InView("City1/Locked"));
  // The price must start below the lower edge of the daily spin button, or the button would cover
  // it.
  EXPECT_GE(game->See("City1/Locked/UnlockInformation").y,
            game->See("DailySpin").y + game->See("DailySpin").height);
  Tap("City1");
  // Taken from the configuration, so the test follows a changed price.
  const std::string price = std::to_string(Model(1).GetAmountOfStarsNeededToUnlock());
  EXPECT_EQ(game->Text(kToast), "Collect " + price + " Stars to unlock San Francisco");
  EXPECT_EQ(game->Text("City1/Locked/UnlockInformation"), price);
  // Besides the message nothing may happen: no popup, no chosen city, no new city.
  EXPECT_FALSE(game->Sees("CityTitle"));
  EXPECT_EQ(Player().CurrentCityClicked(), nullptr);
  EXPECT_EQ(Player().GetAmountOfCitiesOwned(), 1);
  game->Wait(0.5);
  Shot("map_locked");

  // The road ends in the clouds, two cities on.
  game->Drag(0, 1500, "City1");
  game->Wait(3);
  EXPECT_FALSE(game->Sees("TopArrow") || game->CanTap("City4"));
  Shot("map_end");
}

TEST_F(MapFlow, TheMarkerAndThePopupShowTheCitysProgressAndPlayCountsOneVisit) {
  LaunchAsRegular([](PlayerProfile& player) {
    Reach(player, 0, 3);
    Reach(player, 1, 0);
    // Three more copies on top of the one from Reach make four, the number on the counter below. A
    // card held once shows no counter.
    player.IncreaseUserCityShadowcardCount(0, 1, 3);
    player.AddPuzzlePiece(0, 1);
  });
  Tap("City0");
  EXPECT_EQ(game->Text("City0/Stats/Bingos"), fmt::format("{0}/{0}", BingoTarget(0)));
  EXPECT_EQ(game->Text("City0/Stats/ShadowCards"), "3/3!");
  EXPECT_EQ(game->Text("City0/Stats/PuzzlePieces"), "1/4");
  EXPECT_EQ(Stars("City0/StarParent"), 3);
  EXPECT_THAT(game->Sounds(), Contains("Cities/0/voice/select"));
  EXPECT_EQ(game->Text("CallerName"), "Marlowe");
  // Three goals are full and one of four pieces is found: (1 + 1 + 1 + 0.25) / 4 = 81.25%.
  EXPECT_EQ(game->Text("Level1/Complete"), "81.25% Complete");
  EXPECT_FALSE(game->Sees("Card[1]/Counter"));
  EXPECT_EQ(game->Text("Card[2]/Counter"), "4");
  game->Wait(1);
  Shot("map_popup");

  const int corners = Model(0).GetMaxAmountOfFourCornerBingosToComplete();
  for (const auto& [goal, hint] :
       {std::pair{"Bingos", fmt::format("Win {} bingos to receive a Star!", BingoTarget(0))},
        {"FourCorners", fmt::format("Win {} Four-Corner-Bingo(s) to receive a Star!", corners)},
        {"ShadowCardsStat", "Get all 3 Shadow Cards to receive a Star!"},
        {"PuzzlePieces", "Get all 4 Puzzle Pieces to receive a Star!"},
        {"Complete", "Complete level to receive a Star!"}}) {
    Tap(fmt::format("Level1/{}", goal));
    EXPECT_EQ(game->Text(kToast), hint);
  }

  Tap("Level1/Play");
  // A second quick tap, if the button still takes one, must not count as another visit.
  if (game->CanTap("Level1/Play")) game->Tap("Level1/Play");
  EXPECT_FALSE(core::GameStats::TutorialGame.get());
  Restart();
  // Read after a restart, so the visit must also have been saved.
  EXPECT_EQ(Player().GetUsersCityByModelId(0)->GetAmountOfTimesVisited(), 1);
}

TEST_F(MapFlow, StarsUnlockOneCityAVisit) {
  // Enough for two more cities.
  LaunchWithGoals({4, 4});
  game->Wait(0.1);
  // One city came on top of the two given, although the stars would pay for more.
  EXPECT_EQ(Player().GetAmountOfCitiesOwned(), 3);
  EXPECT_EQ(Player().CurrentCityUnlocked, 2);
  for (int moment = 0; moment < 9; ++moment) {
    Shot(fmt::format("map_unlock{}", moment));
    // About 1.7 seconds in, the record already owns the city while the map still shows it locked.
    if (moment == 2) {
      EXPECT_TRUE(game->Sees("City2/Locked"));
    }
    game->Wait(0.8);
  }
  EXPECT_THAT(game->Sounds(), Contains(kUnlockSound));
  EXPECT_TRUE(InView("City2/Stats"));
  EXPECT_THAT(game->See("City2/Title").node.Picture(), EndsWith("Unlocked"));
  // The sign is absent with three cities and appears below with the fourth.
  EXPECT_FALSE(game->Sees("MilestoneSign0"));
  game->Wait(3);
  EXPECT_FALSE(game->Sees("City2/RightCloud/OtherClouds") || game->Sees("City2/RightCloud/CloudSelection"));
  EXPECT_TRUE(game->Sees("City3/LeftCloud/OtherClouds"));
  // Staying on the map brings no further city; that takes the next visit.
  EXPECT_EQ(Player().GetAmountOfCitiesOwned(), 3);
  Shot("map_unlock9");

  Restart();
  EXPECT_EQ(Player().GetAmountOfCitiesOwned(), 4);
  EXPECT_TRUE(game->Sees("MilestoneSign0"));
}

TEST_F(MapFlow, ACityWhoseAnimationWasMissedIsUnlockedOnTheNextVisit) {
  LaunchWithGoals({2});
  game->Wait(0.5);
  // The flag still being set proves that the restart cuts the celebration short; without that the
  // rest would test nothing.
  ASSERT_TRUE(Player().GetUsersCityByModelId(1)->IsNewlyUnlocked());
  Restart();
  EXPECT_TRUE(InView("City1/Stats"));
  EXPECT_FALSE(game->Sees("City1/Locked"));
  game->Wait(4);
  // The city simply stands open, and the missed celebration is not made up for.
  EXPECT_THAT(game->Sounds(), Not(Contains(kUnlockSound)));
}

TEST_F(MapFlow, TheArrowsStepFromCityToCityAndHideWhenLeftAlone) {
  // Seven owned cities, and the map opens at the last one, so the loop walks down from 6.
  LaunchWithGoals({4, 4, 4, 4, 4, 3, 1});
  game->Wait(0.1);
  for (int city = 6; city > 0; --city) {
    EXPECT_TRUE(InView(fmt::format("City{}", city))) << city;
    Shot(fmt::format("map_all{}", city));
    Tap("BottomArrow");
    game->Wait(1);
  }
  EXPECT_TRUE(InView("City0"));
  EXPECT_FALSE(game->Sees("BottomArrow"));
  Tap("TopArrow");
  game->Wait(1);
  EXPECT_TRUE(InView("City1"));

  game->Wait(9);
  EXPECT_FALSE(game->Sees("TopArrow"));
  // A drag that begins on a city brings the arrows back but must not count as a tap on it.
  game->Drag(0, 200, "City1");
  EXPECT_TRUE(game->Sees("TopArrow") && game->Sees("BottomArrow"));
  EXPECT_FALSE(game->Sees("CityTitle"));
}

TEST_F(MapFlow, TheWheelScrollsTheMapAndTheListsButNothingBehindAPopup) {
  LaunchWithGoals({4, 4, 4, 4, 4, 3, 1});
  game->Wait(0.1);
  // How far down `watched` has moved after quick notches over `under`.
  const auto moved = [&](int notches, std::string_view under, std::string_view watched) {
    const float before = game->See(watched).y;
    for (int notch = 0; notch < std::abs(notches); ++notch) game->TurnWheel(notches > 0 ? 1 : -1, under);
    game->Wait(0.5);
    return game->See(watched).y - before;
  };
  EXPECT_NEAR(moved(-1, "City6", "City6"), -240, 1);
  EXPECT_NEAR(moved(-3, "MapCanvas", "City6"), -720, 1);
  // Nine notches would make 2160, but the map is only 240 + 720 = 960 away from where it started.
  EXPECT_NEAR(moved(9, "MapCanvas", "City6"), 960, 1) << "the road ends";

  Tap("City6");
  game->Wait(1);
  EXPECT_EQ(moved(-1, "Level1/Complete", "City6"), 0);
  Tap("Close");
  Tap("Bottombar/You/Image");
  game->Wait(1.1);
  Tap("Tabs/Collection");
  game->Wait(0.1);
  // Remembered to show at the end that scrolling the list left the map behind it alone.
  const float mapAt = game->See("City6").y;
  EXPECT_LT(moved(-2, "Collection/List", "Collection/List/0"), -300);
  // Only the scrolling matters here: it must bring the last city of the list into view.
  moved(-9, "Collection/List", "Collection/List/0");
  EXPECT_TRUE(InView("Collection/List/6"));
  EXPECT_EQ(game->See("City6").y, mapAt);
}

TEST_F(MapFlow, AMilestoneChestPaysOnce) {
  // The stars are 5 + 3 + 3 + 0 = 11. The third chest lacks 1 and so opens at 12, the fourth lacks
  // 4 and opens at 15. Four owned cities also bring out the sign.
  LaunchWithGoals({4, 3, 3, 0});
  Tap("MilestoneSign0");
  EXPECT_EQ(game->Text("MilestonePopup/Frame/StarCount"), "11");
  EXPECT_EQ(Stars("Cities/City[1]/StarParent"), 5);
  EXPECT_EQ(game->Text("Chest2/ChestSection/Right/AmountOfStars"), "1 Star");
  EXPECT_EQ(game->Text("Chest3/ChestSection/Right/AmountOfStars"), "4 Stars");
  EXPECT_FALSE(game->Sees("Chest2/ChestSection/Right/OpenButton"));
  game->Wait(1);
  Tap("Chest0/ChestSection/Right/OpenButton");
  EXPECT_FALSE(game->Sees("Chest0/ChestSection"));
  EXPECT_EQ(Player().Gems, 200);
  game->Wait(0.4);
  Shot("map_milestones");
  Tap("Frame/Close");

  Restart();
  Tap("MilestoneSign0");
  EXPECT_EQ(game->Text("Chest0/AmountOfCurrencyEarnedParent/CurrencyAmount"), "100");
  EXPECT_TRUE(game->Sees("Chest1/ChestSection/Right/OpenButton"));
  // The same balance as before the restart: the payment was kept and not made again.
  EXPECT_EQ(Player().Gems, 200);
}

TEST_F(MapFlow, ASeasonBringsItsCityWhileItsWindowIsOpen) {
  // Set ahead of the launch, which starts the game's clock from it. Noon on the last day of
  // September is still outside the season, and one day later is inside.
  options.now = DateTime::ParseIso("2027-09-30T12:00:00Z");
  LaunchWithGoals({1});
  game->Wait(0.1);
  EXPECT_FALSE(game->Sees("SeasonalMap") || Player().DoesUserOwnCity(7));

  game->MoveClock(kDay);
  Restart();
  Tap("SeasonalMap");
  EXPECT_EQ(game->Text("City7/Stats/Bingos"), fmt::format("0/{}", BingoTarget(7)));
  game->Wait(1);
  Shot("map_halloween");
  PlayAndReturn(7);
  EXPECT_TRUE(InView("City7") && game->Sees("ReturnToMainMap"));
  // `claims` holds the bingos claimed in the round, so the marker must have risen from 0 by just
  // that many.
  EXPECT_EQ(game->Text("City7/Stats/Bingos"), fmt::format("{}/{}", claims, BingoTarget(7)));

  // The window closes during a round in its city.
  game->MoveClock(40 * kDay);
  PlayAndReturn(7);
  // With the season over, the return leads to the main map instead of the seasonal view.
  EXPECT_TRUE(InView("City0"));
  EXPECT_FALSE(game->Sees("City7") || game->Sees("SeasonalMap") || game->Sees("ReturnToMainMap"));
  // The city leaves the map but stays in the record, with both rounds counted.
  EXPECT_EQ(Player().GetUsersCityByModelId(7)->GetAmountOfTimesVisited(), 2);
}

TEST_F(MapFlow, ACityUnlockedBehindTheSeasonalViewCelebratesOnTheWayBack) {
  options.now = DateTime::ParseIso("2026-12-20");
  LaunchWithGoals({2});
  Tap("SeasonalMap");
  // Stays away longer than the celebration is given after the return, so it cannot have been
  // merely delayed.
  game->Wait(12);
  Tap("ReturnToMainMap");
  game->Wait(11);
  EXPECT_THAT(game->Sounds(), Contains(kUnlockSound));
  EXPECT_TRUE(InView("City1/Stats"));
  EXPECT_FALSE(game->Sees("City1/LeftCloud/OtherClouds"));
}

TEST_F(MapFlow, EveryOwnedCityCanStillBeReachedAfterALookAtTheSeason) {
  options.now = DateTime::ParseIso("2026-12-20");
  // The last two cities have no stars but are owned, so the main map must still reach as far as
  // City6.
  LaunchWithGoals({4, 4, 4, 4, 4, 0, 0});
  Tap("SeasonalMap");
  EXPECT_TRUE(InView("City8"));
  // The seasonal view replaces the main map, its signs included.
  EXPECT_FALSE(game->Sees("City1") || game->Sees("MilestoneSign0"));
  game->Wait(1);
  Shot("map_christmas");
  Tap("ReturnToMainMap");
  EXPECT_FALSE(game->Sees("City8"));
  // Coming back shows the furthest owned city again.
  EXPECT_TRUE(InView("City6"));
}

}  // namespace
}  // namespace bingo::testing
