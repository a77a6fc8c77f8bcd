// The player record: its stored text, loading, migration, the streak and the small statistics.
#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <locale>
#include <nlohmann/json.hpp>

#include "core/common/achievement_type.h"
#include "core/config/game_config.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "platform/engine/clock.h"
#include "platform/services/settings_store.h"
#include "support/run_test.h"

namespace bingo::core {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

class RecordTest : public testing::RunTest {
 protected:
  // Puts the text where the game keeps its record and loads it from there. The result also becomes
  // the current record, or is null if the text is not a record.
  static std::shared_ptr<PlayerProfile> Load(const std::string& text) {
    Settings().SetString("PlayerProfileData", text);
    return PlayerProfile::LoadUserFromMemory();
  }
  static std::string Stored() { return Settings().GetString("PlayerProfileData"); }
};

std::string Repeated(const std::string& value, int count) {
  // Joins the copies with commas and without one at the end, ready to stand between brackets. The
  // count must be at least 1, where the recursion ends.
  return count == 1 ? value : value + "," + Repeated(value, count - 1);
}

// Gives every value of a record's text one of its own, so that two swapped fields show.
void MakeDistinct(Json& value, int& next) {
  // Lists and objects are walked in order, with one counter shared by all levels so that no number
  // occurs twice.
  if (value.is_structured()) {
    if (value.is_array() && value.empty()) return;
    for (Json& member : value) MakeDistinct(member, next);
  } else if (value.is_boolean()) {
    // A truth value cannot be unique, so all of them become true, which at least shows one that is
    // lost.
    value = true;
  } else if (value.is_string()) {
    // The accent, quote, backslash and line break also test the escaping on the way out and back
    // in.
    value = "é\"\\\n:" + std::to_string(++next);
  } else {
    value = ++next;
  }
}

TEST_F(RecordTest, ANewRecordIsStoredInTheFormThatOtherVersionsRead) {
  // Six different counts show a swapped slot in the stored text and keep it independent of the
  // shipped configuration.
  GameConfig::Instance->InitialPowerupCount = {1, 2, 3, 4, 5, 6};
  auto player = PlayerProfile::Create("G_1");
  // Card 24 is the first card of city 8, as 3 * 8 = 24. The city makes the stored form of an owned
  // city part of the comparison.
  player->AddSeasonalUsersCity(GameFactory::CreateNewSeasonalCityForUser(2, 8)).ShadowCardCollected(24, 1);
  PlayerProfile::SaveUserToMemory();

  const std::string puzzle = R"({"puzzlesSaved":[],"puzzlesToAnimate":[]})";
  std::string legacyPuzzles;
  for (int slot = 1; slot <= 7; ++slot) legacyPuzzles += fmt::format(R"("SavedPuzzle{}":{},)", slot, puzzle);
  // The whole text is compared, so the order of the keys and the way numbers are written are fixed
  // too. The 91 collected flags are one for every achievement stage, and a new player has only the
  // first of 12 daubs.
  EXPECT_EQ(
      Stored(),
      R"({"UserName":"Guest","UseId":"G_1","FBId":"none","Icon":{},"fcmID":"","deviceName":"",)"
      R"("gameVersionCodeAndroid":"","lastLoginTime":0,"Gems":0,"MaxGems":0,"TotalGems":0,"Coins":0,)"
      R"("MaxCoins":0,"TotalCoins":0,"XP":0,"Level":1,"CurrentLevelProgress":0,"StarCount":0,)"
      R"("noOfCardBought":1,"cardLevel":1,"passivePowerUp":-1,"TotalGames":0,"TotalBingos":[],)"
      R"("TotalBlackoutBingos":[],"TotalTimePlayed":"00:00:00","AchievementsCompleted":0,)"
      R"("AchievementUnlockedStatus":[)" +
          Repeated("-1", 13) + R"(],"AchievementCollectedStatus":[)" + Repeated("false", 91) +
          R"(],"gamePlayTime":0,"dailyRewardTime":0,"dailySpinTime":0,"specialOfferTime":0,)"
          R"("bReturnCoins":false,"currentCityCompletedIndex":-1,"currentCityCompletedStatus":[)" +
          Repeated("false", 7) +
          R"(],"CitiesUnlocked":[],"CurrentCityUnlocked":-1,"CitiesCompletePercent":[],)"
          R"("CitiesVisitedCount":[0,0,0,0,0,0,0],"ShadowCardsUnlocked":[],"NewUnlockedShadowCardIndex":-1,)"
          R"("secondUnlockedShadowCardIndex":-1,"TypeOfGemCurrencySupport":0,"TypeOfCoinCurrencySupport":0,)"
          R"("AmountOfCoinsGivenByAdmin":0,"AmountOfGemsGivenByAdmin":0,"DaubsUnlocked":[true,)" +
          Repeated("false", 11) +
          R"(],"PassivePowerupUsed":[0,0,0,0,0,0,0],"SelectedDaub":0,)"
          R"("SelectedDaubColor":[0.54901963,0.10980392,0.10980392],"TotalSlotsSpin":0,"TotalSlotsWin":0,)"
          R"("GiftSend":0,"GiftRecieved":0,"FriendsInvited":0,"ProfileCreatedDate":"","wheelSpinCount":0,)"
          R"("PowerupCount":[1,2,3,4,5,6],"CurrentPowerUp":0,"NextPowerUp":0,)" +
          legacyPuzzles +
          R"("starSetJson":{"collectedMilestones":[]},"DailyStreakBonus":0,"InitialStreakDate":"",)"
          R"("TotalScratcherCount":0,"TotalPuzzelPieceCount":0,"TotalWheelSpins":0,)"
          R"("HasCompletedInitialTransfer":true,"ownedCities":[],"ownedSeasonalCities":[{"cityModelId":8,)"
          R"("usersShadowCards":[{"modelId":24,"collectionCount":1}],"timesVisited":0,)"
          R"("fourCornerBingoCount":0,"totalBingoCount":0,"blackoutBingo":0,"newlyUnlocked":true,)"
          R"("SavedPuzzle":)" +
          puzzle +
          R"(,"SeasonId":2}],"creditedPurchases":[],"pendingCloudWrites":[],"collectedGifts":[],"givenGifts":[],)"
          R"("appliedCoinGrant":{"mode":0,"amount":0},"appliedGemGrant":{"mode":0,"amount":0}})");
}

// Digits grouped in threes and a decimal comma, as many players' settings have them.
struct CommaNumbers : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(RecordTest, TheStoredTextIsTheSameWhateverTheLocale) {
  auto player = PlayerProfile::Create("G_1");
  player->Coins = 1'234'567;
  player->CurrentLevelProgress = 12.5f;
  player->gamePlayTime = 3725.6f;
  const std::string classic = player->ToJson();

  // The locale takes ownership of the facet, so it is not deleted here. Writing and reading are
  // both done while it is global.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
  const std::string local = player->ToJson();
  const auto loaded = PlayerProfile::FromJson(classic);
  // Restored before the first check, because a failing ASSERT leaves the test and would pass the
  // changed locale on to the tests after it.
  std::locale::global(previous);

  EXPECT_EQ(local, classic);
  // With the grouping applied this would read 1.234.567, and the progress below 12,5, neither of
  // which is the JSON number meant.
  EXPECT_THAT(classic, HasSubstr(R"("Coins":1234567,)"));
  EXPECT_THAT(classic, HasSubstr(R"("CurrentLevelProgress":12.5,)"));
  EXPECT_THAT(classic, HasSubstr(R"("gamePlayTime":3725.6,)"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->ToJson(), classic);
}

TEST_F(RecordTest, EveryStoredValueSurvivesALoad) {
  auto player = PlayerProfile::Create("G_1");
  // A city with a card, a seasonal city and a milestone set are added so that these lists have
  // entries to fill. Asking for milestone set 0 creates it.
  player->AddUsersCity(GameFactory::CreateNewCityForUser(0)).ShadowCardCollected(1, 1);
  player->AddSeasonalUsersCity(GameFactory::CreateNewSeasonalCityForUser(1, 7));
  player->GetMilestoneSet(0);
  Json json = Json::parse(player->ToJson());
  int next = 0;
  MakeDistinct(json, next);
  // A value above 2 to the power of 53, so the final 1 would be lost if it passed through a
  // double.
  json["dailySpinTime"] = 639'395'424'000'000'001;  // more digits than a double holds
  // A float cannot hold 99.8 exactly, so it must be written in its shortest form and not with the
  // digits of the nearest float.
  json["CurrentLevelProgress"] = 99.8;

  const auto loaded = Load(json.dump());
  ASSERT_TRUE(loaded);
  // Comparing the text covers the order of the keys as well. Choices that are out of range, like a
  // card level above 4, are stored unchanged, since only their getters bring them into range.
  EXPECT_EQ(loaded->ToJson(), json.dump());
  EXPECT_EQ(PlayerProfile::Instance.get(), loaded.get());
}

TEST_F(RecordTest, OddValuesNeverMakeTheSaveUnreadable) {
  auto player = PlayerProfile::Create("G_1");
  // A lone first byte of a two-byte character is not valid UTF-8, and NaN has no form in JSON.
  // Either may lose its own value but must not cost the rest of the record, for which the coins
  // stand.
  player->UserName = "cut \xc3";
  player->CurrentLevelProgress = std::numeric_limits<float>::quiet_NaN();
  player->gamePlayTime = std::numeric_limits<float>::max();
  player->Coins = 7;
  const auto loaded = Load(player->ToJson());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Coins, 7);
}

TEST_F(RecordTest, MissingKeysReadAsZeroAndMissingEntriesAsInANewRecord) {
  GameConfig::Instance->InitialPowerupCount = {1, 2, 3, 4, 5, 6};
  const auto player = Load(R"({"Icon":7,"PowerupCount":[9,null],"Gems":5.0,"other":[1]})");
  ASSERT_TRUE(player);
  // A missing key gives 0 and not the 1 of a new player. A missing list entry is different: it
  // reads as the new record's value for that position.
  EXPECT_EQ(player->Level, 0);
  EXPECT_EQ(player->Gems, 5);
  EXPECT_EQ(player->AchievementUnlockedStatus[AchievementType::PUZZLES_COMPLETE], -1);
  // Reading an entry past the end returned -1 above without making the list longer.
  EXPECT_TRUE(player->AchievementUnlockedStatus.empty());
  EXPECT_TRUE(player->DaubsUnlocked[0]);
  EXPECT_FALSE(player->DaubsUnlocked[11]);
  EXPECT_TRUE(player->IsCurrentDaubColor({140 / 255.0f, 28 / 255.0f, 28 / 255.0f}));

  player->AchievementUnlockedStatus.Set(2, 0);
  // Writing to position 2 of an empty list fills the gap before it with the default -1.
  EXPECT_THAT(player->AchievementUnlockedStatus.values(), ElementsAre(-1, -1, 0));
  player->PowerupCount.Add(PowerupType::BONUS_SQUARE, -1);
  player->PowerupCount.Add(PowerupType::INSTANT_BINGO, INT_MAX);
  player->PowerupCount.Add(PowerupType::NONE, 1);
  player->PowerupCount.Set(INT_MAX, 1);
  // The 9 plus INT_MAX stops at INT_MAX, and the null in second place reads as the initial 2. Slot
  // 3 starts from its initial 4 and loses 1, with the initial 3 filled in before it. The power-up
  // NONE and the huge index change nothing.
  EXPECT_THAT(player->PowerupCount.values(), ElementsAre(INT_MAX, 2, 3, 3));

  // A record without any city gets the first one on loading, marked as newly unlocked.
  ASSERT_EQ(player->GetAmountOfCitiesOwned(), 1);
  EXPECT_TRUE(player->GetUsersCityByModelId(0)->IsNewlyUnlocked());
}

// Only the ticket count is brought to its nearest end; the other choices fall back to a new player's.
TEST_F(RecordTest, StoredChoicesOutOfRangeAreBroughtIntoRange) {
  const auto choices = [](const PlayerProfile& player) {
    return std::vector{player.GetSelectedDaub(), player.GetCardLevel(), player.GetNoOfCardBought(),
                       static_cast<int>(player.GetPassivePowerUp())};
  };
  // The highest values allowed for daub, card level, ticket count and charm come back unchanged.
  // One more in each gives 0, 1, 4 and -1: just the ticket count stays at its upper end.
  EXPECT_THAT(choices(*Load(R"({"SelectedDaub":11,"cardLevel":4,"noOfCardBought":4,"passivePowerUp":5})")),
              ElementsAre(11, 4, 4, 5));
  EXPECT_THAT(choices(*Load(R"({"SelectedDaub":12,"cardLevel":5,"noOfCardBought":5,"passivePowerUp":6})")),
              ElementsAre(0, 1, 4, -1));
  EXPECT_THAT(choices(*Load(R"({"SelectedDaub":-1,"cardLevel":0,"noOfCardBought":0,"passivePowerUp":-2})")),
              ElementsAre(0, 1, 1, -1));
  EXPECT_EQ(Load(R"({"noOfCardBought":2147483647})")->GetNoOfCardBought(), 4);
  EXPECT_EQ(Load(R"({"noOfCardBought":-3})")->GetNoOfCardBought(), 1);
}

// One value that an operator mistyped, or another version wrote in its own way, costs that value alone.
TEST_F(RecordTest, ADamagedValueReadsAsInANewRecordAndEveryOtherIsKept) {
  GameConfig::Instance->InitialPowerupCount = {1, 2, 3, 4, 5, 6};
  auto player = PlayerProfile::Create("G_1");
  // These values differ from those of a new record, so a fallback to the default can be told from
  // a value that was kept.
  player->Level = 7;
  player->Coins = 9000;
  player->passivePowerUp = 2;
  player->fcmID = "secret";
  UsersCity& city = player->AddUsersCity(GameFactory::CreateNewCityForUser(2));
  city.ShadowCardCollected(6, 2);
  city.IncrementBingoCount(Enumerators::bingoType::Normal, 5);
  city.GetSavedPuzzle().puzzlesSaved = {true, false};
  const Json record = Json::parse(player->ToJson());
  // The city has id 2 but stands first in the list, hence index 0 in the paths below.
  const Json city2 = record["ownedCities"][0];

  // Each case damages the value at one path and states what is read instead. In the power-up list
  // the "x" becomes 2, the initial count of that slot, and its neighbours stay. A list that is
  // merely short keeps its length without a warning. City entries that are not objects are
  // dropped, so the sound one moves to the front.
  const struct {
    std::string at;
    Json damaged, reads;
    std::string warning;  // empty for none
  } cases[] = {
      {"/AmountOfCoinsGivenByAdmin", "500", 0, "AmountOfCoinsGivenByAdmin: expected a whole number"},
      {"/Level", "7", 1, "Level: expected a whole number"},
      {"/passivePowerUp", true, -1, "passivePowerUp: expected a whole number"},
      {"/UserName", 5, "Guest", "UserName: expected a text"},
      {"/HasCompletedInitialTransfer", "no", true, "HasCompletedInitialTransfer: expected true or false"},
      {"/XP", 1.5, 0, "XP: expected a whole number"},
      {"/Coins", 3e9, 0, "Coins: out of range"},
      {"/lastLoginTime", 1e19, 0, "lastLoginTime: out of range"},
      {"/gamePlayTime", 1e39, 0, "gamePlayTime: out of range"},
      {"/Coins", nullptr, 0, ""},  // null is how both databases say "no value"
      {"/PowerupCount", Json::array({3, "x", 5}), Json::array({3, 2, 5}),
       "PowerupCount[1]: expected a whole"},
      {"/PowerupCount", Json::array({3}), Json::array({3}), ""},
      {"/DaubsUnlocked", 1, record["DaubsUnlocked"], "DaubsUnlocked: expected a list"},
      {"/starSetJson", 5, {{"collectedMilestones", Json::array()}}, "starSetJson: expected an object"},
      {"/ownedCities/0/totalBingoCount", "5", 0, "ownedCities[0].totalBingoCount: expected a whole number"},
      {"/ownedCities/0/SavedPuzzle/puzzlesSaved/0", 1, false,
       "ownedCities[0].SavedPuzzle.puzzlesSaved[0]: expected true or false"},
      {"/ownedCities", Json::array({3, city2, nullptr}), Json::array({city2}),
       "ownedCities[0]: expected an object"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.at + " = " + test.damaged.dump());
    // A capture for each case, so that a warning from an earlier case cannot satisfy this one.
    const testing::LogCapture warnings;
    const Json::json_pointer at(test.at);
    Json text = record;
    text[at] = test.damaged;

    const auto loaded = Load(text.dump());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(PlayerProfile::Instance.get(), loaded.get());
    // Starts from the undamaged record and changes the one path, so the comparison also proves
    // that all other values were kept.
    Json expected = record;
    expected[at] = test.reads;
    EXPECT_EQ(Json::parse(loaded->ToJson()), expected);
    // Where no warning is expected, the search is for the log line written on every load, which
    // shows that the capture works before the next check relies on a missing text.
    EXPECT_TRUE(warnings.Contains(test.warning.empty() ? "Profile value" : test.warning));
    EXPECT_EQ(warnings.Contains("player record:"), !test.warning.empty());
    EXPECT_FALSE(warnings.Contains("secret"));
    // The text as a whole was still a record, so no copy is set aside.
    EXPECT_FALSE(Settings().HasKey(PlayerProfile::kDamagedStorageKey));
  }
}

TEST_F(RecordTest, TextThatIsNotARecordIsKeptAsideAndLoadsAsNone) {
  for (const std::string& text :
       std::vector<std::string>{R"({"fcmID":"secret)", "null", "[]", "7", R"("UseId")", R"({"XP":1e999})",
                                std::string(100'000, '[') + std::string(100'000, ']')}) {
    // Cut to 60 characters because the last text has 200,000.
    SCOPED_TRACE(text.substr(0, 60));
    // Sets a current record first, so that the checks show a failed load removing it rather than
    // leaving the earlier player in place.
    PlayerProfile::Create("earlier");
    EXPECT_FALSE(Load(text));
    EXPECT_FALSE(PlayerProfile::Instance);
    // The rejected text is kept unchanged under a second key. 1e999 is too large even for a double
    // and spoils the whole text, unlike the 1e39 in the test above, which costs only its own
    // value.
    EXPECT_EQ(Settings().GetString(PlayerProfile::kDamagedStorageKey), text);
  }
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(RecordTest, WithoutARecordNothingLoadsAndNothingIsSaved) {
  EXPECT_FALSE(PlayerProfile::LoadUserFromMemory());
  // Having no stored text is not damage, so nothing is set aside.
  EXPECT_FALSE(Settings().HasKey(PlayerProfile::kDamagedStorageKey));
  Settings().SetString("PlayerProfileData", "{}");
  // There is no current record after the failed load, so saving must leave the stored text as it
  // is. Using the empty instance throws instead of reading through a null pointer.
  PlayerProfile::SaveUserToMemory();
  EXPECT_EQ(Stored(), "{}");
  EXPECT_THROW(PlayerProfile::Instance->GetTotalBingos(), std::logic_error);
}

TEST_F(RecordTest, TheLogShowsTheRecordWithoutThePushToken) {
  EXPECT_EQ(Load(R"({"UserName":"Zoë","fcmID":"secret"})")->fcmID, "secret");
  // The size counts characters, not bytes: the ë takes two bytes in UTF-8, which would make 36.
  EXPECT_TRUE(log.Contains("Profile string size 35"));
  EXPECT_TRUE(log.Contains(R"(Profile value -> {"UserName":"Zoë")"));
  EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(RecordTest, LegacyArraysBecomeCityRecordsOnce) {
  const std::string legacy = R"({"CitiesUnlocked":[true,false,true],"ShadowCardsUnlocked":[1,0,2,0,0,0,3,1],)"
                             R"("TotalBingos":[5,0,7],"TotalBlackoutBingos":[1]})";
  auto player = Load(legacy);
  // Loading converts the record in memory only and leaves the stored text in its legacy form.
  EXPECT_EQ(Stored(), legacy);
  const auto summary = [&](int id) {
    const UsersCity& city = *player->GetUsersCityByModelId(id);
    return std::vector<int>{city.ShadowCardCollectionCount(3 * id),
                            city.ShadowCardCollectionCount(3 * id + 1),
                            city.ShadowCardCollectionCount(3 * id + 2),
                            city.GetAmountOfShadowCards(),
                            city.GetTotalBingosCount(),
                            city.GetFourCornerBingoCount(),
                            city.IsNewlyUnlocked()};
  };
  ASSERT_EQ(player->GetAmountOfCitiesOwned(), 2);
  // City 0 owns entries 0 to 2 of the card list and has 2 distinct cards. Its blackout count of 1
  // arrives as four corner bingos.
  EXPECT_THAT(summary(0), ElementsAre(1, 0, 2, 2, 5, 1, false));
  // City 1 is locked and skipped, but its places in the lists still count, so city 2 starts at
  // card 6. Its third card and its blackout count lie past the ends of their lists and read as 0.
  EXPECT_THAT(summary(2), ElementsAre(3, 1, 0, 2, 7, 0, false));

  player->GetUsersCityByModelId(0)->IncrementBingoCount(Enumerators::bingoType::Normal, 1);
  // The converted record still contains the legacy lists' keys, yet loading it again must keep the
  // 6 and not bring back the 5.
  EXPECT_EQ(Load(player->ToJson())->GetLevelBingos(0), 6);
}

TEST_F(RecordTest, TheStreakGrowsOnTheNextDayAndEndsAfterIt) {
  const std::string now = "03/01/2027 12:00 PM";
  // Full days since the start decide. Less than 24 hours changes nothing, 24 up to just under 48
  // adds one, and 48 ends the streak at 0; the last two also renew the date and save. A start in
  // the future is left alone. An empty or impossible date, such as 30 February or 13:00 AM, is
  // replaced by now without touching the streak or saving.
  const struct {
    std::string start;
    int streak;
    bool renewed, saved;
  } cases[] = {
      {"02/28/2027 12:01 PM", 3, false, false},
      {"02/28/2027 12:00 PM", 4, true, true},
      {"02/28/2027 12:30 AM", 4, true, true},
      {"02/27/2027 12:01 PM", 4, true, true},
      {"02/27/2027 12:00 PM", 0, true, true},
      {"03/09/2027 01:00 AM", 3, false, false},
      {"", 3, true, false},
      {"yesterday", 3, true, false},
      {"02/30/2027 01:00 AM", 3, true, false},
      {"02/28/2027 13:00 AM", 3, true, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.start);
    // Empties the store, so that any stored text found afterwards was written by this case.
    Settings().DeleteAll();
    auto player = PlayerProfile::Create("G_1");
    player->DailyStreakBonus = 3;
    player->InitialStreakDate = test.start;
    PlayerProfile::RegisterLoginForStreak();
    EXPECT_EQ(player->DailyStreakBonus, test.streak);
    EXPECT_EQ(player->InitialStreakDate, test.renewed ? now : test.start);
    EXPECT_EQ(!Stored().empty(), test.saved);
  }
  // The last case left its start at noon on 1 March, so about 36 hours have passed and the date is
  // renewed. The seconds are cut, and the hour after midnight is written as 12.
  Calendar::Set(*DateTime::ParseIso("2027-03-03T00:05:59Z"));
  PlayerProfile::RegisterLoginForStreak();
  EXPECT_THAT(Stored(), HasSubstr("03/03/2027 12:05 AM"));
}

TEST_F(RecordTest, PlayTimeAndTheFavouriteCharm) {
  auto player = PlayerProfile::Create("G_1");
  // Fractions of a second are cut, and negative time shows as zero. 90,061 seconds are one day and
  // 01:01:01, of which only the part below a day is shown.
  for (const auto& [seconds, text] :
       {std::pair{3725.6f, "01:02:05"}, {90'061, "01:01:01"}, {-5, "00:00:00"}}) {
    player->gamePlayTime = seconds;
    EXPECT_EQ(player->GetTotalTimePlayed(), text);
  }
  EXPECT_EQ(player->GetFavPassivePowerUpIndex(), -1);
  EXPECT_EQ(player->GetFavPassivePowerup(), "None");
  player->PassivePowerupUsed = {0, 3, 3, 1};
  EXPECT_EQ(player->GetFavPassivePowerup(), "Bingo's Guitar");
  // Position 5 lies past the four stored entries, so the list grows to hold it. With 4 uses it
  // becomes the favourite index, but there is no charm name for it and the text is None.
  player->PassivePowerupUsed.Set(5, 4);
  EXPECT_EQ(player->GetFavPassivePowerUpIndex(), 5);
  EXPECT_EQ(player->GetFavPassivePowerup(), "None");
}

TEST_F(RecordTest, TheDaubColourIsSavedWithoutItsAlpha) {
  Load("{}")->SetDaubColor({0.25f, 0.5f, 1, 0.5f});
  const auto player = PlayerProfile::LoadUserFromMemory();
  // The comparison includes the alpha, and a loaded colour has an alpha of 1. The colour as it was
  // passed in, with 0.5, is therefore no longer the current one.
  EXPECT_TRUE(player->IsCurrentDaubColor({0.25f, 0.5f, 1, 1}));
  EXPECT_FALSE(player->IsCurrentDaubColor({0.25f, 0.5f, 1, 0.5f}));
}

TEST_F(RecordTest, ShadowCardSlotsNeverRepeatAndAllComeUp) {
  auto player = PlayerProfile::Create("G_1");
  std::array<int, 3> seen{};
  for (int draw = 0, last = 0; draw < 100; ++draw) {
    const int slot = player->GetRandomShadowCard();
    // Puts the new slot into last and compares it with the one before. As last starts at 0, the
    // first draw of a new player must not be slot 0 either.
    ASSERT_NE(slot, std::exchange(last, slot));
    ++seen.at(slot);
  }
  EXPECT_THAT(seen, ::testing::Each(::testing::Gt(0)));
}

}  // namespace
}  // namespace bingo::core
