// Progress in the cities: counters, completion, puzzles, stars and milestone chests.
#include <gmock/gmock.h>

#include <climits>

#include "core/config/game_config.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "support/run_test.h"

namespace bingo::core {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using Kind = Enumerators::bingoType;

class CitiesTest : public testing::RunTest {
 protected:
  // Goals of its own, so that tuning the game does not move these tests.
  CitiesTest() {
    // Only the regular cities get these goals. Seasonal cities keep the goals of the configuration
    // file.
    for (CityModel& city : GameConfig::Instance->allCityModels) {
      city.MaxAmountOfTotalBingosToComplete = 10;
      city.MaxFourCornerBingosToComplete = 2;
      city.MaxAmountOfPuzzlePieces = 8;
    }
  }

  // Tests keep the returned reference while they add more cities, so the player's list must not
  // move its elements when it grows.
  UsersCity& Own(int id) { return player->AddUsersCity(GameFactory::CreateNewCityForUser(id)); }
  UsersCity& OwnSeasonal(int id) {
    // The 1 is the season id, which is stored with the city; the city itself is found by its own
    // id.
    return player->AddSeasonalUsersCity(GameFactory::CreateNewSeasonalCityForUser(1, id));
  }
  // The city must already belong to the player, because the puzzle pieces are added through the
  // player by city id. The amounts lie far above the goals, so that seasonal cities with goals
  // from the file are completed too; surplus puzzle pieces are dropped.
  void Complete(UsersCity& city) {
    city.SetBingoCount(Kind::Normal, 1000);
    city.SetBingoCount(Kind::FourCorner, 100);
    for (int slot = 0; slot < 3; ++slot) city.ShadowCardCollected(3 * city.GetModelId() + slot, 1);
    player->AddPuzzlePiece(city.GetModelId(), 100);
  }

  // Created before the constructor's body changes the goals, which makes no difference because a
  // new record owns no city yet.
  std::shared_ptr<PlayerProfile> player = PlayerProfile::Create("G_1");
};

TEST_F(CitiesTest, CountersGoToTheCurrentCityOnly) {
  UsersCity& first = Own(0);
  // No city is selected yet, so this bingo is counted nowhere. The total of 2 checked below is the
  // single update of 2 to city 0: the 4 of kind None are ignored and the 8 of the seasonal city
  // are not part of the total.
  player->UpdateBingoCountOfCurrentCity(1, Kind::Normal);
  player->SetCurrentCityClicked(0);
  for (int id = 1; id < 7; ++id) Own(id);
  player->UpdateBingoCountOfCurrentCity(2, Kind::Normal);
  player->UpdateBingoCountOfCurrentCity(4, Kind::None);
  EXPECT_EQ(player->CurrentCityClicked(), &first);
  EXPECT_EQ(player->GetCurrentCityType(), Enumerators::cityType::Normal);

  OwnSeasonal(7);
  player->SetCurrentCityClicked(7);
  player->UpdateBingoCountOfCurrentCity(8, Kind::Normal);
  player->UpdateFourCornerCountOfCurrentCity(1);
  EXPECT_EQ(player->GetCurrentCityType(), Enumerators::cityType::Seasonal);
  EXPECT_EQ(player->GetTotalFourCornerCountBingosOfCurrentCity(), 1);
  EXPECT_EQ(player->GetLevelBingos(7), 8);
  EXPECT_EQ(player->GetTotalBingos(), 2);

  // Selecting a city the player does not own leaves no current city, rather than the one selected
  // before.
  player->SetCurrentCityClicked(8);
  EXPECT_EQ(player->CurrentCityClicked(), nullptr);

  // The first city already holds 2, so its counter has to stop at INT_MAX instead of wrapping, and
  // so does the sum when another city's bingo is added.
  first.IncrementBingoCount(Kind::Normal, INT_MAX);
  player->GetLastUnlockedCity()->IncrementBingoCount(Kind::Normal, 1);
  EXPECT_EQ(player->GetTotalBingos(), INT_MAX);
}

TEST_F(CitiesTest, ShadowCardsCountCopiesAndDistinctCards) {
  UsersCity& regular = Own(1);
  player->IncreaseUserCityShadowcardCount(1, 5, 1);
  player->IncreaseUserCityShadowcardCount(1, 5, 2);
  regular.UpdateShadowCard(4, 0);
  // Card 5 was collected 1 + 2 = 3 times but counts once in the fraction, where card 4 is the
  // second of the three.
  EXPECT_EQ(player->GetUserCityShadowcardCount(1, 5), 3);
  EXPECT_EQ(regular.GetShadowCardsCompletedAsAFraction(), "2/3");

  OwnSeasonal(7);
  player->IncreaseUserCityShadowcardCount(7, 21, 1);
  EXPECT_EQ(player->GetUserCityShadowcardCount(7, 21), 1);
  EXPECT_EQ(player->GetShadowCardUnlocked(), 2);

  // With one id in both lists, copies go to the regular city and are read from the seasonal one.
  OwnSeasonal(1);
  // The regular city had 3 copies from above and now has 4, while the seasonal city with the same
  // id still has none.
  player->IncreaseUserCityShadowcardCount(1, 5, 1);
  EXPECT_EQ(player->GetUsersCityByModelId(1)->ShadowCardCollectionCount(5), 4);
  EXPECT_EQ(player->GetUserCityShadowcardCount(1, 5), 0);
}

TEST_F(CitiesTest, ShowingAnUnlockClearsEarlierFlagsAndSaves) {
  for (int id = 0; id < 5; ++id) Own(id);
  player->SetNewOnlockedFlagToFalse(2);
  // The test saves nothing itself, so reading the stored record shows that clearing the flags also
  // writes them. Cities 0 to 2 are cleared, 3 and 4 keep theirs.
  const auto saved = PlayerProfile::LoadUserFromMemory();
  std::vector<bool> flags;
  for (const UsersCity& city : saved->ownedCities) flags.push_back(city.IsNewlyUnlocked());
  EXPECT_THAT(flags, ElementsAre(false, false, false, true, true));
}

TEST_F(CitiesTest, CompletionAveragesTheFourGoals) {
  UsersCity& city = Own(0);
  for (int card = 0; card < 3; ++card) city.ShadowCardCollected(card, 1);
  city.SetBingoCount(Kind::FourCorner, 1);
  player->AddPuzzlePiece(0, 4);
  // The four goals weigh the same: cards 3/3, four corners 1/2, puzzle 4/8 and bingos 0/10 give
  // (100 + 50 + 50 + 0) / 4 = 50. With a fifth piece the puzzle stands at 62.5 and the mean at
  // 53.125.
  EXPECT_EQ(city.GetPercentageOfCityCompleted(), 50);
  player->AddPuzzlePiece(0, 1);
  EXPECT_EQ(city.GetPercentageOfCityCompleted(), 53.12);  // 53.125, to the even neighbour
  EXPECT_FALSE(city.HasUnlockedPassivePowerup());
  city.SetBingoCount(Kind::Normal, 10);
  // Reaching the bingo goal is enough here, although the city as a whole is only about 78 percent
  // complete.
  EXPECT_TRUE(city.HasUnlockedPassivePowerup());

  Complete(city);
  Complete(OwnSeasonal(7));
  EXPECT_EQ(player->GetCountOfCompletedPuzzles(), 2);
  // No model has the id 40, so there is no goal to show and the text is 0/0.
  EXPECT_EQ(Own(40).GetBingosCompletedAsFraction(), "0/0");
  EXPECT_EQ(player->GetNumberOfCitiesCompleted(), 1);
  // One complete city out of seven regular ones is 100 / 7 = 14.2857, rounded to two places. The
  // completed seasonal city does not count here, though its puzzle was counted above.
  EXPECT_EQ(player->GetGameCollectionCompleted(), 14.29);
}

TEST_F(CitiesTest, TiedFavouritesGoToTheLaterNameAndTheEarlierId) {
  EXPECT_EQ(player->GetFavCity(), "");
  EXPECT_EQ(player->GetFavCityId(), 0);
  for (int visits : {2, 5, 5, 0}) {
    // The number of owned cities serves as the next id, so the visits go to cities 0 to 3. Cities
    // 1 and 2 tie at 5: the id comes from city 1, San Francisco, and the name from the other one.
    UsersCity& city = Own(player->GetAmountOfCitiesOwned());
    while (visits-- > 0) city.IncrementTimesVisited();
  }
  EXPECT_EQ(player->GetFavCity(), "Las Vegas");
  EXPECT_EQ(player->GetFavCityId(), 1);
  EXPECT_EQ(player->GetCitiesVisited(), 3);
}

TEST_F(CitiesTest, ACityTakesOverItsLegacyPuzzleAndFitsIt) {
  EXPECT_EQ(player->GetSavedPuzzle(3), nullptr);
  Own(3);
  // Legacy slots count from 1, so SavedPuzzle4 belongs to city 3. Only the number of found pieces
  // survives the fitting: the marks at 2 and 9 of ten become the first two of eight. The animation
  // flags stay in place and are padded with false.
  player->SavedPuzzle4.puzzlesSaved = {false, false, true, false, false, false, false, false, false, true};
  player->SavedPuzzle4.puzzlesToAnimate = {false, true};
  const SavedPuzzleJson& puzzle = *player->GetSavedPuzzle(3);
  EXPECT_THAT(puzzle.puzzlesSaved.values(),
              ElementsAre(true, true, false, false, false, false, false, false));
  EXPECT_THAT(puzzle.puzzlesToAnimate.values(),
              ElementsAre(false, true, false, false, false, false, false, false));

  player->AddPuzzlePiece(3, 0);
  player->AddPuzzlePiece(3, 5);
  // The legacy puzzle brought 2 pieces, adding 0 changes nothing and 5 more make 7. The next 5
  // stop at the city's 8 pieces.
  EXPECT_EQ(player->GetSavedPuzzle(3)->GetPiecesFound(), 7);
  player->AddPuzzlePiece(3, 5);
  EXPECT_EQ(puzzle.GetPiecesFound(), 8);
  // Having every piece is not enough: the puzzle is complete only once all its animation flags are
  // set as well.
  EXPECT_FALSE(puzzle.PuzzleComplete());
  player->GetSavedPuzzle(3)->puzzlesToAnimate = std::vector(8, true);
  EXPECT_TRUE(puzzle.PuzzleComplete());
}

// As when the configuration has since changed the city's piece count.
TEST_F(CitiesTest, APuzzleSavedUnderAnotherPieceCountIsFittedWhenRead) {
  SavedPuzzleJson& saved = Own(2).GetSavedPuzzle();
  // Twelve found pieces are cut to the 8 the city has now, while the four animation flags keep
  // their positions and gain four false ones.
  saved.puzzlesSaved = std::vector(12, true);
  saved.puzzlesToAnimate = {true, true, false, true};
  const SavedPuzzleJson& puzzle = *player->GetSavedPuzzle(2);
  EXPECT_EQ(puzzle.GetPiecesFound(), 8);
  EXPECT_THAT(puzzle.puzzlesToAnimate.values(),
              ElementsAre(true, true, false, true, false, false, false, false));
  EXPECT_FALSE(puzzle.PuzzleComplete());
}

TEST_F(CitiesTest, StarsComeFromTheGoalsAndTheFifthFromAllFour) {
  UsersCity& city = Own(1);
  city.SetBingoCount(Kind::Normal, 9);
  // A goal gives its star only when it is reached in full: 9 of 10 bingos earn nothing.
  EXPECT_EQ(player->GetStarCount(), 0);
  city.SetBingoCount(Kind::Normal, 10);
  player->AddPuzzlePiece(1, 8);
  Complete(Own(3));
  Complete(OwnSeasonal(8));
  // City 1 has 2 stars, for bingos and puzzle. Cities 3 and 8 have all four goals and with them
  // the fifth star, so the sum is 2 + 5 + 5 = 12.
  EXPECT_EQ(player->GetStarCount(), 12);
  EXPECT_EQ(player->StarCount, 12);
  EXPECT_THAT(*player->starSetJson.GetStarArrayForLevel(1), ElementsAre(true, false, false, true, false));
  // The upper end is exclusive: city 3 with its 5 stars is left out and only the 2 of city 1
  // remain.
  EXPECT_EQ(player->GetRangeStarCount(0, 3), 2);

  // A loaded record has no counted stars yet, and seasonal ones are in no range.
  PlayerProfile::SaveUserToMemory();
  EXPECT_EQ(PlayerProfile::LoadUserFromMemory()->GetRangeStarCount(0, 9), 7);
}

TEST_F(CitiesTest, AMilestoneChestOpensOnceEvenAcrossARestart) {
  // Collecting has to save the record by itself, since the next line loads it again without any
  // save in between.
  EXPECT_TRUE(player->CollectMilestone(1, 2));
  player = PlayerProfile::LoadUserFromMemory();
  EXPECT_FALSE(player->CollectMilestone(1, 2));
  EXPECT_FALSE(player->CollectMilestone(2, 0));
  EXPECT_FALSE(player->CollectMilestone(-1, 0));
  EXPECT_THAT(player->GetMilestoneSet(1), Optional(ElementsAre(false, false, true, false)));
  // The refused call for set 2 left no mark in it. For set 8 there is nothing to return at all.
  EXPECT_THAT(player->GetMilestoneSet(2), Optional(::testing::Each(false)));
  EXPECT_FALSE(player->GetMilestoneSet(8));
}

}  // namespace
}  // namespace bingo::core
