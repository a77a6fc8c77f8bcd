/*
 * Plays through the player's profile panel by tapping its tabs and comparing what is shown and
 * heard with the live player record. A test launches with a record that its callback may shape,
 * opens a tab through Open, and then reads text, badges, sounds and the record itself. Reading the
 * sounds also empties them, so the order of Open, TimesHeard and direct reads decides which
 * stretch of play a count covers. Puzzle tests write piece states with SetPuzzle and read them
 * back with Shown. Tests that care about lasting changes call Restart and look again.
 */
#include <gmock/gmock.h>

#include "core/common/achievement_type.h"
#include "core/config/game_config.h"
#include "core/record/game_factory.h"
#include "core/tuning/game_settings.h"
#include "flows/round_flow_test.h"
#include "platform/services/social_network.h"

namespace bingo::testing {
namespace {

using core::AchievementType;
using core::PlayerProfile;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Profile : public RoundFlowTest {
 protected:
  static PlayerProfile& player() { return *PlayerProfile::Instance; }

  // The panel must be closed beforehand, because the same button closes an open one. The sounds
  // are emptied after the panel has come in and before the tab is tapped, so the next TimesHeard
  // includes what the tab itself plays.
  void Open(const std::string& tab) {
    Tap("Bottombar/You/Image");
    game->Wait(1.1);
    game->Sounds();
    Tap("Tabs/" + tab);
  }
  // A plain launch without a prepared record, so the game comes up with what the earlier run
  // saved.
  void Restart() {
    Launch();
    WaitForScene("Map");
  }
  // Since the last look at the sounds.
  long TimesHeard(const std::string& effect) {
    // Takes all the sounds at once: a second call for another effect would no longer find those
    // that this call read.
    const auto clips = game->Sounds();
    return std::count(clips.begin(), clips.end(), "Sounds/Effects/" + effect);
  }
  // Empty for a badge that is hidden.
  std::string Badge(const std::string& path) { return game->Sees(path) ? game->Text(path) : ""; }
  // Rows are counted from zero here and from one in the path, so Stat(0) reads StatisticRow[1].
  std::string Stat(int row) { return game->Text(fmt::format("StatisticRow[{}]/Value", row + 1)); }

  static core::UsersCity& Own(PlayerProfile& record, int city) {
    core::UsersCity& owned = record.AddUsersCity(core::GameFactory::CreateNewCityForUser(city));
    owned.SetNewlyUnlockedFlag(false);
    return owned;
  }
  // One letter a piece: '.' missing, 'n' newly won, 's' shown.
  static void SetPuzzle(PlayerProfile& record, int city, std::string_view pieces) {
    // The record must already have a puzzle for the city, so a city beyond the first is added
    // before this is called.
    core::SavedPuzzleJson& puzzle = *record.GetSavedPuzzle(city);
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
      puzzle.puzzlesSaved.Set(piece, pieces[piece] != '.');
      // Despite its name, puzzlesToAnimate is true for a piece that has already been shown. For
      // "snsn" all four pieces are saved and the flags read true, false, true, false, which leaves
      // pieces 1 and 3 waiting to be revealed.
      puzzle.puzzlesToAnimate.Set(piece, pieces[piece] == 's');
    }
  }
  static std::vector<bool> Shown(int city) { return player().GetSavedPuzzle(city)->puzzlesToAnimate; }
  void OpenPuzzle(int city) {
    Open("Collection");
    Tap(fmt::format("Collection/List/{}", city));
    Tap("PuzzleCard");
  }
};

TEST_F(Profile, ShowsTheStatisticsAndRunsThePlayTimeOnlyWhileTheyAreOpen) {
  LaunchAsRegular([](PlayerProfile& record) {
    record.MaxGems = 7;
    record.TotalWheelSpins = 12;
    record.CurrentLevelProgress = 40;
  });
  Tap("Bottombar/You/Image");
  game->Wait(1.1);
  Shot("profile_stats");
  EXPECT_EQ(game->Text("Header/Name"), "Guest");
  EXPECT_EQ(
      game->Text("Header/PointsToNextLevel"),
      fmt::format("Points To Next Level: {}", core::GameSettings::instance->XP_RequiredToReachNextLevel()));
  EXPECT_EQ(game->Text("Profile/UserID"), "User ID: " + player().UseId);
  EXPECT_THAT((std::vector{Stat(0), Stat(8), Stat(10), Stat(12), Stat(17)}),
              ElementsAre("2", "100", "Hollywood", "None", "12"));
  const std::string time = Stat(2);
  // Two seconds with the statistics open must move the play time on. The values are text and are
  // compared character by character.
  game->Wait(2);
  EXPECT_GT(Stat(2), time);

  // Both ways of closing the panel must stop the clock. Each pass ends by reopening on another tab
  // and returning to the statistics, so the second way out starts from a panel that was not opened
  // on them.
  for (const char* wayOut : {"UserProfile/Close", "Bottombar/You/Image"}) {
    Tap(wayOut);
    game->Wait(0.5);
    EXPECT_FALSE(game->Sees("UserProfile"));
    const float played = player().gamePlayTime;
    game->Wait(3);
    // Compared exactly, since even one frame of counting after the close would be a failure.
    EXPECT_EQ(player().gamePlayTime, played);
    Open("Awards");
    Tap("Tabs/Profile");
  }
}

TEST_F(Profile, ItsSocialButtonEndsInTheLoginOffer) {
  LaunchAsRegular();
  Open("Profile");
  Tap("Profile/Connect");
  Tap("LoginPopUp/PopUp/Close");
  WaitForScene("Map");
  // Declining the offer leaves the 5000 coins of a regular launch as they were.
  EXPECT_EQ(player().Coins, 5000);

  Open("Profile");
  Tap("Profile/Connect");
  Tap("LoginPopUp/PopUp/Connect");
  Tap("Confirm");
  WaitForScene("Map");
  Open("Profile");
  Shot("profile_logged_in");
  EXPECT_TRUE(Social().IsLoggedIn());
  EXPECT_FALSE(game->Sees("Profile/Connect"));
  EXPECT_NE(game->Text("Header/Name"), "Guest");
  EXPECT_NE(game->See("Header/Icon/Image").node.Picture(), "Avatars/guest");
}

TEST_F(Profile, ListsEarnedAwardsFirstAndPaysEachOnce) {
  LaunchAsRegular([](PlayerProfile& record) {
    record.AchievementUnlockedStatus.Set(AchievementType::STAGES_COMPLETED, 2);
  });
  Open("Awards");
  EXPECT_EQ(TimesHeard("UnlockItemSFX"), 1);
  game->Wait(1.5);
  const std::vector<Node> rows = game->See("Awards/List").node.Children();
  ASSERT_EQ(rows.size(), 91u);
  // A row counts as earned when it has an UnLocked child, whether or not its reward has been
  // collected.
  const auto earned = [](const Node& row) { return static_cast<bool>(row.TryFind("UnLocked")); };
  // Partitioned means that no earned row comes after a locked one; the order within each group is
  // left open.
  EXPECT_TRUE(std::is_partitioned(rows.begin(), rows.end(), earned));
  EXPECT_TRUE(game->CanTap("Three Cities Completed!"));
  EXPECT_TRUE(game->Sees("One City Completed!/Locked"));
  const int waiting = std::stoi(Badge("AwardNotification"));
  // Nothing has been collected yet, so the badge must equal the number of earned rows.
  EXPECT_EQ(waiting, std::count_if(rows.begin(), rows.end(), earned));

  Tap("First Game Played");
  EXPECT_FALSE(game->CanTap("First Game Played"));
  game->Wait(0.3);
  Shot("profile_awards");
  // This award pays 5 gems, as the cap test shows by going from 9994 to 9999, so 105 is the
  // starting 100 and a single payment.
  EXPECT_EQ(player().Gems, 105);
  for (const char* badge : {"AwardNotification", "Awards/Notification", "You/Notification"}) {
    EXPECT_EQ(Badge(badge), std::to_string(waiting - 1)) << badge;
  }

  // The collected state has to be in the save, or the award could be taken again after a restart.
  Restart();
  Open("Awards");
  EXPECT_TRUE(game->Sees("First Game Played/UnLocked/Collected"));
  EXPECT_FALSE(game->CanTap("First Game Played"));
  EXPECT_EQ(player().Gems, 105);
}

TEST_F(Profile, OpensALongListOfAwardsAtTheOneToCollect) {
  LaunchAsRegular([](PlayerProfile& record) {
    for (const auto type :
         {AchievementType::GAMES_PLAYED, AchievementType::BINGO_WON, AchievementType::AWARDS_EARNED}) {
      record.AchievementUnlockedStatus.Set(type, 6);
    }
    // With the first 21 entries collected, the award still to be taken lies far down, and the list
    // has to open already scrolled to it.
    for (int stage = 0; stage < 21; ++stage) record.AchievementCollectedStatus.Set(stage, true);
  });
  Open("Awards");
  game->Wait(1.5);
  Shot("profile_awards_late");
  const auto list = game->See("Awards/List");
  const auto row = game->See("Hollywood Unlocked!");
  // The whole row must lie inside the visible box of the list, not just an edge of it.
  EXPECT_GT(row.y, list.y);
  EXPECT_LT(row.y + row.height, list.y + list.height);
}

TEST_F(Profile, KeepsAnAwardThatWouldPassTheGemCap) {
  LaunchAsRegular([](PlayerProfile& record) { record.Gems = 9995; });
  Open("Awards");
  Tap("First Game Played");
  Tap("LimitPopup/OK");
  // 9995 and 5 would make 10000, one above the cap of 9999, so nothing is paid, not even the part
  // that would fit.
  EXPECT_EQ(player().Gems, 9995);

  // With room for exactly 5 gems the same award pays, which shows that the refused tap did not use
  // it up.
  player().Gems = 9994;
  Tap("First Game Played");
  EXPECT_EQ(player().Gems, 9999);
}

TEST_F(Profile, OpensOnlyTheCitiesAndCardsThatAreOwned) {
  // Two copies of card 1 of city 0. Items are counted from one on the screen, so this card is
  // Item2, while Item1 stays unknown.
  LaunchAsRegular([](PlayerProfile& record) { record.IncreaseUserCityShadowcardCount(0, 1, 2); });
  Open("Collection");
  game->Wait(1.1);
  Shot("profile_collection_new");
  EXPECT_EQ(game->Text("0/Unlocked/Completed"), "8.33 % Completed");
  EXPECT_EQ(
      game->Text("1/Locked/Completed"),
      fmt::format("{} Stars", core::GameConfig::Instance->GetCityModel(1)->GetAmountOfStarsNeededToUnlock()));
  // City 7 is a seasonal one, and unlike the locked city 1 it is not listed at all until it is
  // owned.
  EXPECT_FALSE(game->Sees("Collection/List/7"));
  Tap("Collection/List/1");
  EXPECT_EQ(TimesHeard("failSound"), 1);
  EXPECT_FALSE(game->Sees("Collection/City"));

  Tap("Collection/List/0");
  Tap("Card/Item1");
  game->Wait(0.5);
  Shot("profile_city_new");
  EXPECT_FALSE(game->Sees("Card/BG"));
  EXPECT_EQ(game->Text("Item1/Name"), "???");
  // Two copies of one card count as one card out of three.
  EXPECT_EQ(game->Text("Stats/ShadowCards/Value"), "1/3");
  EXPECT_EQ(game->Text("PassivePowerup/Costs"), "Costs  ???");
  Tap("Card/Item2");
  game->Wait(0.5);
  Shot("profile_card");
  EXPECT_EQ(game->Text("Card/BG/Title/Name"), "Shadow Card: Film Reel");
  EXPECT_EQ(game->Text("Card/BG/Rewards"), "Reward     5");

  // Leaving the panel puts away everything that was open in it.
  game->Wait(1);
  Tap("Bottombar/You/Image");
  game->Wait(0.5);
  Open("Collection");
  EXPECT_FALSE(game->Sees("Card/BG"));
  EXPECT_TRUE(game->CanTap("Collection/List/0"));
}

TEST_F(Profile, ShowsEveryCityToAPlayerWhoHasThemAll) {
  LaunchAsRegular([](PlayerProfile& record) {
    // The last index of the level table is the highest level, so the header has no next level to
    // count towards.
    record.Level = static_cast<int>(core::GameConfig::Instance->XP_ToReachLevel.size()) - 1;
    for (int city = 1; city < 7; ++city) Own(record, city);
    record.AddSeasonalUsersCity(core::GameFactory::CreateNewSeasonalCityForUser(1, 7));
    for (int city = 0; city < 5; ++city) {
      record.GetUsersCityByModelId(city)->SetBingoCount(core::Enumerators::bingoType::Normal, 50);
      // Card numbers run on through the cities, three to each: city 4 gets cards 12, 13 and 14.
      for (int slot = 0; slot < 3; ++slot) record.IncreaseUserCityShadowcardCount(city, 3 * city + slot, 1);
    }
    // Of these 25 pieces 17 are shown, two are newly won and six are missing, so one picture
    // covers all three states.
    SetPuzzle(record, 6, "ss.sss.nsss.s.ssnss..ssss");
  });
  Open("Profile");
  EXPECT_EQ(game->Text("Header/PointsToNextLevel"), "Maximum Level Reached");
  Tap("Tabs/Collection");
  game->Wait(1.1);
  Shot("profile_collection_all");
  for (int city = 0; city < 8; ++city) {
    Tap(fmt::format("Collection/List/{}", city));
    game->Wait(0.3);
    Shot(fmt::format("profile_city{}", city));
    // Compares two truths, so it also fails if a city outside the range shows the preview.
    EXPECT_EQ(game->Sees("IconBg/Preview"), city < 5) << city;
    EXPECT_EQ(game->Text("PassivePowerup/Title/Name") == "Coming Soon!", city > 5) << city;
    Tap("PuzzleCard");
    game->Wait(2.55);
    Shot(fmt::format("profile_puzzle{}", city));
    EXPECT_EQ(std::ssize(game->See("Puzzle/Grid").node.Children()), std::ssize(Shown(city)));
    Tap("CardPuzzle/BG/Close");
    Tap("City/Back");
  }
}

TEST_F(Profile, RevealsNewPiecesInOrderAndCelebratesTheLastOnce) {
  LaunchAsRegular([](PlayerProfile& record) { SetPuzzle(record, 0, "snsn"); });
  OpenPuzzle(0);
  EXPECT_EQ(Badge("0/Unlocked/Notification"), "2");
  EXPECT_EQ(Badge("PuzzleCard/Notification"), "2");
  EXPECT_EQ(game->Text("CardPuzzle/BG/Rewards"), "4/4");
  game->Wait(1.8);
  Shot("puzzle_waiting");
  // Opening the puzzle marks nothing by itself; a piece is marked as shown only when its turn
  // comes.
  EXPECT_THAT(Shown(0), ElementsAre(true, false, true, false));
  game->Wait(0.8);
  Shot("puzzle_flying");
  // Piece 1 is now marked while piece 3 still waits, and the badge falls from two to one with it.
  EXPECT_THAT(Shown(0), ElementsAre(true, true, true, false));
  EXPECT_EQ(Badge("CollectionNotification"), "1");
  WaitToSee("Puzzle/Finished");
  game->Wait(1.1);
  Shot("puzzle_finished");
  EXPECT_EQ(Badge("CollectionNotification"), "");
  game->Wait(5);
  // No sound has been read since Open, so this covers the whole reveal and the five seconds after
  // it.
  EXPECT_EQ(TimesHeard("puzzleCompleteSFX"), 1);
  Tap("CardPuzzle/BG/Close");
  EXPECT_EQ(Badge("PuzzleCard/Notification"), "");
  Tap("City/Back");
  game->Wait(0.5);
  EXPECT_EQ(Badge("0/Unlocked/Notification"), "");

  Restart();
  OpenPuzzle(0);
  EXPECT_TRUE(game->Sees("Puzzle/Image"));
  // Empties what opening the panel played, so the silence that follows proves that a finished
  // puzzle does not celebrate again.
  game->Sounds();
  game->Wait(5);
  EXPECT_THAT(game->Sounds(), IsEmpty());
}

TEST_F(Profile, KeepsThePiecesThatThePlayerDidNotStayToSee) {
  LaunchAsRegular([](PlayerProfile& record) { SetPuzzle(record, 0, "nn.n"); });
  OpenPuzzle(0);
  game->Wait(1.85);
  // Closed just before the first piece is marked, so all three must still be waiting.
  Tap("CardPuzzle/BG/Close");
  game->Wait(3);
  EXPECT_EQ(Badge("PuzzleCard/Notification"), "3");

  Tap("PuzzleCard");
  game->Wait(3);
  Tap("CardPuzzle/BG/Close");
  game->Wait(3);
  // Three seconds were enough for one piece, and the three seconds after the close must not reveal
  // another.
  EXPECT_THAT(Shown(0), ElementsAre(true, false, false, false));

  Tap("PuzzleCard");
  game->Wait(8);
  EXPECT_THAT(Shown(0), ElementsAre(true, true, false, true));
  // Piece 2 was never won, so revealing all the others does not complete the puzzle.
  EXPECT_EQ(TimesHeard("puzzleCompleteSFX"), 0);
}

TEST_F(Profile, SellsADauberThatThenMarksTheCards) {
  LaunchAsRegular([](PlayerProfile& record) {
    record.Level = 5;
    record.Gems = 30;
  });
  Open("Custom");
  EXPECT_EQ(TimesHeard("UnlockItemSFX"), 1);
  game->Wait(3);
  Shot("profile_daubers");
  // The style being worn is left out of the list, and at first that is style 0.
  EXPECT_FALSE(game->Sees("Custom/List/0"));
  EXPECT_EQ(game->Text("4/Button/LevelUnlocked/Text"), "Lvl 7");
  EXPECT_FALSE(game->CanTap("Custom/List/4"));

  // The first tap only buys: it takes all 30 gems and leaves Rosette on. The second tap puts on
  // style 3, Star, and style 0 then appears in the list as owned.
  Tap("Custom/List/3");
  EXPECT_EQ(player().Gems, 0);
  EXPECT_EQ(game->Text("Custom/Active/Text"), "Rosette");
  Tap("Custom/List/3");
  EXPECT_EQ(game->Text("Custom/Active/Text"), "Star");
  EXPECT_TRUE(game->Sees("Custom/List/0/Tick"));
  // The style that has slid under the finger is not bought by a bounce.
  Tap("Custom/List/2");
  EXPECT_FALSE(game->Sees("Store"));

  Tap("ChangeColor");
  EXPECT_EQ(game->Text("ColorName"), "Velvet Red");
  Tap("Colors/7");
  game->Wait(0.5);
  Shot("profile_colors");
  EXPECT_EQ(game->Text("ColorName"), "Sapphire");
  EXPECT_FALSE(game->Sees("Colors/3/Select"));
  Tap("Active/Done");
  // No gems are left, so the tap leads to the gem page and the style stays locked.
  Tap("Custom/List/1");
  WaitToSee("GemPage");
  EXPECT_FALSE(player().DaubsUnlocked[1]);

  Restart();
  EnterCity();
  BuyTickets(1);
  int number = 0;
  // Calls balls until one is on the ticket. NextBall gives 0 when there is none, which keeps the
  // loop from running on.
  while ((number = NextBall()) != 0 && !Daub(number)) {
  }
  game->Wait(0.5);
  Shot("profile_dauber_on_card");
  const Node mark = game->See(Cell(number) + "/Daub").node;
  EXPECT_EQ(mark.Picture(), "Items/Daubers/3");
  // The blue channel alone, 214 of 255, is enough to tell that the chosen colour came through the
  // restart and onto the card.
  EXPECT_NEAR(mark.Get<Color>("tint").b, 0xd6 / 255.0, 0.01);

  Open("Profile");
  Shot("profile_in_round");
  EXPECT_FALSE(game->Sees("Profile/Connect"));
}

}  // namespace
}  // namespace bingo::testing
