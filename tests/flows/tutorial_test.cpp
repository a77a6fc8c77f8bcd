// The first-run tutorial, from the welcome to the end of the first round, and the later hints.
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "flows/round_flow_test.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/dialogues.h"
#include "round/flow/game_controller.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using progression::Dialogues;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Takes the taps that move a dialogue on, in the welcome, in the talk after the round and under
// the later hints alike.
constexpr char kLayer[] = "DialoguePanel/Layer";
constexpr char kWelcomeText[] = "MapDialogue/Text";
constexpr char kRemark[] = "Tutorial/Dialogue/Text";

PlayerProfile& Player() { return *PlayerProfile::Instance; }
const core::GameConfig& Config() { return *core::GameConfig::Instance; }

class TutorialFlow : public RoundFlowTest {
 protected:
  // Serves as the first start and as a later one: the data folder stays unless a test changes
  // options.dataDir, so a second call goes on from what the first one saved.
  void Start() {
    Launch();
    WaitForScene("Map");
    game->Wait(1.5);
  }

  // Taps through that many lines of the welcome, taking the gift when it is in the way.
  void Listen(int lines) {
    // Six lines bring the welcome to the city and leave its last line open; the seventh tap closes
    // the dialogue, and the hint at the city stays.
    for (int line = 0; line < lines; ++line) {
      TakeGift();
      Shot(fmt::format("welcome{}", line));
      Tap(kLayer);
      game->Wait(1);
    }
  }

  void TakeGift() {
    if (!game->Sees("Collect")) return;
    Tap("Collect");
    game->Wait(1);
  }

  // Taps through the talk after the round and answers the numbers of the lines heard. `look` comes before
  // each step.
  std::vector<int> HearRemarks(const std::function<void()>& look = {}) {
    // A line is known by its place among the built-in ones. A text that is not among them answers
    // lines.size(), which no expected list holds, and a line shown twice is listed twice.
    const auto& lines = Dialogues::BuiltIn().postGameDialogues;
    std::vector<int> heard;
    WaitUntil(
        "the end of the tutorial",
        [&] {
          game->Wait(1);
          if (look) look();
          if (game->CanTap("RewardPopup/Collect")) game->Tap("RewardPopup/Collect");
          // No remark in sight is not the end yet, since the XP list comes between two lines. Only
          // the stored FirstLaunch ends the wait.
          if (!game->Sees(kRemark)) return Settings().GetInt("FirstLaunch") == 1;
          heard.push_back(std::find(lines.begin(), lines.end(), game->Text(kRemark)) - lines.begin());
          Shot(fmt::format("remark{}", heard.back()));
          game->Tap(kLayer);
          return false;
        },
        120);
    return heard;
  }

  void ExpectAnOrdinaryMapAfterTheRound() {
    WaitToSee("GotoMap");
    EXPECT_FALSE(game->Sees("NewMatch"));
    Tap("GotoMap");
    WaitForScene("Map");
    game->Wait(4);
    EXPECT_FALSE(game->Sees("DialoguePanel"));
    EXPECT_TRUE(game->CanTap("Bottombar/Srore"));
    EXPECT_EQ(Settings().GetInt("TutorialState"), 7);
    // The fallback of 1 makes a missing key fail too: the 0 must have been written.
    EXPECT_EQ(Settings().GetInt("IsTutorial", 1), 0);
  }
};

TEST_F(TutorialFlow, ANewcomerIsTalkedThroughAFirstRoundWithALevelUp) {
  Start();
  EXPECT_THAT(game->Text(kWelcomeText), HasSubstr("Welcome"));
  EXPECT_FALSE(game->Sees("City0"));
  EXPECT_FALSE(game->Sees("AchievementToast/Text"));
  Listen(1);
  EXPECT_FALSE(game->Sees(kWelcomeText)) << "the gift has the stage";
  TakeGift();
  EXPECT_THAT(game->Text(kWelcomeText), HasSubstr(fmt::format("{} coins", Config().InitialCoins)));
  Listen(2);
  EXPECT_THAT(game->Text(kWelcomeText), HasSubstr(fmt::format("{} gems", Config().InitialGems)));
  EXPECT_EQ(Player().Coins, Config().InitialCoins);
  Listen(3);
  EXPECT_TRUE(game->Sees("CityTutorial"));
  Shot("welcome_city");

  // The tap on the city is also the tap that ends the dialogue.
  EnterCity(0);
  EXPECT_EQ(Settings().GetInt("TutorialState"), 3);
  EXPECT_TRUE(core::GameStats::TutorialGame.get());
  WaitForPlay();
  PlayRound();
  EXPECT_EQ(claims, 1);
  EXPECT_THAT(HearRemarks(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_GT(Player().Level, 1);
  ExpectAnOrdinaryMapAfterTheRound();
}

TEST_F(TutorialFlow, WithoutALevelUpTheTalkSkipsItsLines) {
  Start();
  Listen(7);
  EXPECT_FALSE(game->Sees("DialoguePanel"));
  EXPECT_FALSE(game->CanTap("Bottombar/Srore"));
  EnterCity(0);
  WaitForPlay();
  while (!Daub(NextBall())) ASSERT_TRUE(Playing());
  // The loop above stops at the first daub that counts, which is too little XP for level 2. The
  // remaining balls go by undaubed until NextBall answers 0, the end of the round.
  while (NextBall() != 0) {
  }
  EXPECT_THAT(HearRemarks(), ElementsAre(0, 1, 2, 3, 7));
  EXPECT_EQ(Player().Level, 1);
  ExpectAnOrdinaryMapAfterTheRound();
}

TEST_F(TutorialFlow, TheTalkComesBackAtEveryLevelUp) {
  Start();
  Listen(6);
  EnterCity(0);
  WaitForPlay();
  // Two levels' worth, and not three.
  const auto& table = Config().XP_ToReachLevel;
  // The fewest daubs that go past level 3: the division rounds down and the 1 takes it over. If
  // level 3 were 250 XP above level 1 and a daub brought 100, that is 2 + 1 = 3 daubs, or 300 XP.
  // The assertion makes sure that this stays short of level 4.
  const int daubs = (table.at(3) - table.at(1)) / Config().DAUB_REWARD + 1;
  ASSERT_LT(daubs * Config().DAUB_REWARD, table.at(4) - table.at(1));
  core::EventManager::TriggerCollectItemNotification(core::CollectedItemType::RESET, 0);
  core::EventManager::TriggerCollectItemNotification(core::CollectedItemType::DAUBS, daubs);
  Scene::Find<round::GameController>()->GameOver();

  WaitToSee(kRemark);
  // Stops before the level bar's own line, so that it is the level-up that brings the talk on. The
  // lines tapped away here are missing from what HearRemarks answers below, which begins at 4.
  for (int line = 0; line < Dialogues::kLevelBarLine; ++line) {
    Tap(kLayer);
    game->Wait(1);
  }
  const auto talksAt = [&](const char* level) {
    WaitUntil(level, [&] { return game->Sees("NewLevel") && game->Text("NewLevel") == level; });
    game->Wait(0.1);
    return game->Sees(kRemark) && game->CanTap(kLayer);
  };
  EXPECT_TRUE(talksAt("2"));
  // Nothing in the talk hides it between level-ups, so the test does, to see it come back.
  game->See("Tutorial/Dialogue").node.SetActive(false);
  game->See(kLayer).node.SetActive(false);
  EXPECT_TRUE(talksAt("3"));
  Shot("remark_second_level");
  EXPECT_THAT(HearRemarks(), ElementsAre(4, 5, 6, 7));
  ExpectAnOrdinaryMapAfterTheRound();
}

TEST_F(TutorialFlow, TheBackKeyDuringTheTalkKeepsWhatTheRoundBrought) {
  const auto firstRound = [&] {
    Start();
    Listen(6);
    EnterCity(0);
    WaitForPlay();
    PlayRound();
  };
  // What the round brings, copied by value, so that runs in different folders can be compared.
  // They match only because the first round plays out the same each time.
  const auto record = [] {
    const PlayerProfile& player = Player();
    return std::tuple{player.XP,    player.Level, player.CurrentLevelProgress,
                      player.Coins, player.Gems,  player.GetLevelBingos(0)};
  };
  TempFolder watched;
  options.dataDir = watched.path();
  firstRound();
  HearRemarks();
  Tap("GotoMap");
  WaitForScene("Map");
  const auto heard = record();
  EXPECT_GT(Player().Level, 1);

  TempFolder suspended;
  for (const TempFolder* folder : {&data, &suspended}) {
    const bool suspend = folder == &suspended;
    SCOPED_TRACE(suspend ? "suspended" : "the back key");
    // The game still running belongs to the folder before. It has to end before the next launch
    // gets a fresh one, for only a newcomer is taken through the first round.
    Quit();
    options.dataDir = folder->path();
    firstRound();
    WaitUntil("the talk", [&] {
      TryTap("RewardPopup/Collect");
      return game->Sees(kRemark);
    });
    if (!suspend) {
      // Not one remark has been tapped when the player leaves, so what the round brought must not
      // depend on hearing the talk.
      game->Back();
      WaitForScene("Map");
      EXPECT_EQ(record(), heard);
      continue;
    }
    // A phone may end a suspended game without a word; one that comes back hears the rest and is paid no
    // more.
    game->SetPaused(true);
    EXPECT_EQ(record(), heard);
    game->SetPaused(false);
    Shot("tutorial_resumed");
    HearRemarks();
    Tap("GotoMap");
    WaitForScene("Map");
    EXPECT_EQ(record(), heard);
  }
  // The folders are locals and go at the end of the body, before the fixture does, so the game
  // using them is ended first.
  Quit();
}

TEST_F(TutorialFlow, TheCityHintGivesWayToWhatOpensOverTheMapAndComesBackWhenItCloses) {
  struct Panel {
    const char* name;
    std::vector<const char*> taps;
    const char* shown;
    const char* close;
  };
  // Any part counts, so under a panel all three must be gone. The check before the loop asks for
  // all three at once, or a hint that had not shown would pass as hidden.
  const auto hinted = [&] {
    return game->Sees("CityTutorial/Spotlight") || game->Sees("CityTutorial/Hand") ||
           game->Sees("CityTutorial/Text");
  };
  Start();
  Listen(7);
  ASSERT_TRUE(game->Sees("CityTutorial/Spotlight") && game->Sees("CityTutorial/Hand") &&
              game->Sees("CityTutorial/Text"));
  for (const Panel& panel :
       {Panel{"wheel", {"DailySpin"}, "Wheel/Spin", "Wheel/Close"},
        Panel{"side_menu", {"Topbar/Menu"}, "Sidebar/Close", "Sidebar/Close"},
        Panel{"power_ups",
              {"Topbar/Menu", "Sidebar/Powerups"},
              "PowerupInventory/Limits",
              "PowerupInventory/Close"},
        Panel{"daily_bonus", {"DailyBonus"}, "DailyBonusPopup/Collect", "DailyBonusPopup/Close"}}) {
    SCOPED_TRACE(panel.name);
    for (const char* tap : panel.taps) {
      Tap(tap);
      game->Wait(1);
    }
    game->Wait(0.5);
    // If the panel had not opened, the absence checked next would say nothing about it.
    ASSERT_TRUE(game->Sees(panel.shown));
    Shot(fmt::format("city_hint_under_{}", panel.name));
    EXPECT_FALSE(hinted());
    Tap(panel.close);
    game->Wait(1.5);
    EXPECT_TRUE(hinted());
  }
  Shot("city_hint_back");
  EnterCity(0);
  WaitForPlay();
}

// A call taken between the winning BINGO and the end screen, or while that screen counts: the suspend settles
// the round, and the screen, resumed, plays on from where it stood, shows and counts all that a watched one
// shows, and pays nothing twice.
TEST_F(TutorialFlow, AResumedEndScreenShowsWhatAWatchedOneShows) {
  // kMoments is the number of moments and, given as the call, means that none is taken, as no
  // moment equals it.
  enum Moment { kBeforeTheScreen, kXpList, kTalk, kLevelUp, kMoments };
  struct Screen {
    std::vector<std::string> xpLines;
    std::set<std::string> levelUps;
    std::vector<int> remarks;
    // Each award's toast, with the popup that it came over.
    std::vector<std::string> toasts;
    // Heard from the end of play.
    std::vector<std::string> sounds;
    // What the top bar showed as each moment came: level and coins.
    std::map<int, std::string> barAt;
    nlohmann::json onTheCall;
    nlohmann::json atTheEnd;
  };
  const auto comes = [&](int moment) {
    switch (moment) {
      case kBeforeTheScreen:
        return true;
      case kXpList:
        // The list has to hold a line already: it can be on the screen while still empty.
        return game->Sees("CollectList/List") && !game->See("CollectList/List").node.Children().empty();
      case kTalk:
        return game->Sees(kRemark);
      default:
        return game->Sees("NewLevel");
    }
  };
  const auto firstRound = [&](int call) {
    // The same round in each run, or the lines, toasts and sounds could not be compared.
    options.seed = 11;
    Start();
    Listen(7);
    EnterCity(0);
    WaitForPlay();
    while (!BingoBegs()) Daub(NextBall());
    game->Tap("BingoButton");
    // The answer is dropped on purpose: it takes out what sounded up to the tap on BINGO, and the
    // gathering below goes on from there.
    game->Sounds();
    // The end screen comes 0.8 s after the verdict.
    game->Wait(0.4);
    EXPECT_FALSE(game->Sees("GameOverParent"));
    Screen seen;
    // Remembers the look before, so a toast that stays through several looks is listed once, when
    // it appears.
    bool toastOn = false;
    const auto hear = [&] {
      const auto sounds = game->Sounds();
      seen.sounds.insert(seen.sounds.end(), sounds.begin(), sounds.end());
    };
    // Runs at each step of both waits below. A moment counts once, at the first look that finds
    // it. The call is taken before the bar is read, so for that moment barAt holds the bar as it
    // stands after the resume, which has to match the watched run's.
    const auto look = [&] {
      for (int moment = 0; moment < kMoments; ++moment) {
        if (seen.barAt.contains(moment) || !comes(moment)) continue;
        if (moment == call) {
          hear();
          Shot(fmt::format("call{}", call));
          game->SetPaused(true);
          // Read while suspended, as it would be found if the phone ended the game here.
          seen.onTheCall = StoredRecord();
          game->Wait(2);
          game->SetPaused(false);
        }
        seen.barAt[moment] =
            game->Text("Topbar/Level") + " " + game->Text("Topbar/TicketCurrency/TicketCurrency");
      }
      if (game->Sees("CollectList/List")) {
        std::vector<std::string> lines;
        for (const Node& line : game->See("CollectList/List").node.Children()) {
          lines.push_back(line.Find("Item").Text() + " " + line.Find("Points").Text());
        }
        // The lines come one after another and go again, so the longest list seen is the one kept.
        if (lines.size() > seen.xpLines.size()) seen.xpLines = lines;
      }
      if (game->Sees("NewLevel")) seen.levelUps.insert(game->Text("NewLevel"));
      const bool toast = game->Sees("AchievementToast/Text");
      if (toast && !toastOn) {
        seen.toasts.push_back(game->Text("AchievementToast/Text") + " over " +
                              (game->Sees("RewardPopup") ? game->Text("RewardPopup/BG/Amount") : "no popup"));
      }
      toastOn = toast;
    };
    // The XP list comes and goes between two lines of the talk.
    WaitUntil("the XP list", [&] {
      TryTap("RewardPopup/Collect");
      look();
      return seen.barAt.contains(kXpList);
    });
    seen.remarks = HearRemarks(look);
    WaitToSee("GotoMap");
    game->Wait(2);
    Shot(fmt::format("end{}", call));
    hear();
    seen.atTheEnd = StoredRecord();
    EXPECT_EQ(Amount("Topbar/TicketCurrency/TicketCurrency"), Player().Coins)
        << "the counter has counted all";
    EXPECT_EQ(game->Text("Topbar/Level"), fmt::format("XP Lvl: {}", Player().Level));
    Quit();
    return seen;
  };

  TempFolder watchedFolder;
  options.dataDir = watchedFolder.path();
  const Screen watched = firstRound(kMoments);
  EXPECT_THAT(watched.remarks, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(watched.levelUps, ElementsAre("2"));
  // Each moment must have come in the watched run. One that did not come would not take its call
  // either, and the loop below would compare two undisturbed runs.
  EXPECT_EQ(watched.barAt.size(), static_cast<std::size_t>(kMoments));
  EXPECT_THAT(watched.toasts, ElementsAre("First Bingo over 1 Bingo!"));
  ASSERT_FALSE(watched.xpLines.empty());

  std::vector<TempFolder> folders(kMoments);
  for (int call = 0; call < kMoments; ++call) {
    SCOPED_TRACE(call);
    options.dataDir = folders.at(call).path();
    const Screen resumed = firstRound(call);
    EXPECT_EQ(resumed.onTheCall, watched.atTheEnd) << "the suspend settles the round";
    EXPECT_EQ(resumed.atTheEnd, watched.atTheEnd) << "and nothing is paid twice";
    EXPECT_EQ(resumed.xpLines, watched.xpLines);
    EXPECT_EQ(resumed.levelUps, watched.levelUps);
    EXPECT_EQ(resumed.remarks, watched.remarks);
    EXPECT_EQ(resumed.toasts, watched.toasts);
    EXPECT_EQ(resumed.sounds, watched.sounds);
    EXPECT_EQ(resumed.barAt, watched.barAt);
  }
}

// Online, the next start finds the account in the cloud and counts the tutorial as done; offline it resumes.
class QuitTheWelcome : public TutorialFlow, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(QuitTheWelcome, TheNextStartLeadsToAUsableMapAndOneGift) {
  const auto [offline, linesHeard] = GetParam();
  options.offline = offline;
  Start();
  Listen(linesHeard);
  // As if this were the visit that brings the store's hint.
  Settings().SetInt("MapCount", 4);
  Start();
  const bool welcomedAgain = game->Sees(kWelcomeText);
  // Offline, the welcome is expected again after 6 lines but not after 7; online it is not
  // repeated, whatever was heard.
  EXPECT_EQ(welcomedAgain, offline && linesHeard < 7);
  if (welcomedAgain) {
    Listen(7);
  } else {
    TakeGift();
    // The hint that this visit brings covers the map; one tap on the layer has to clear it.
    Tap(kLayer);
    EXPECT_TRUE(game->CanTap("Bottombar/Srore") && game->CanTap("Bottombar/Play"));
  }
  // One gift, whichever start paid it: a second would leave more than InitialCoins, a lost one
  // less.
  EXPECT_EQ(Player().Coins, Config().InitialCoins);
  EnterCity(0);
  WaitForPlay();
}

// Eight cases: online and offline, each quitting before any tap, with the gift still uncollected,
// at the city, and after the last line.
INSTANTIATE_TEST_SUITE_P(AfterLines, QuitTheWelcome,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0, 1, 6, 7)));

// Where a newcomer who has heard the welcome may quit the first round.
enum class Quit { MidRound, AtTheXpList, DuringTheTalk };

class QuitTheFirstRound : public TutorialFlow, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitTheFirstRound, TheNextStartLeadsToAUsableMap) {
  options.offline = true;
  Start();
  Listen(6);
  EnterCity(0);
  WaitForPlay();
  if (GetParam() == Quit::MidRound) {
    for (int ball = 0; ball < 5; ++ball) Daub(NextBall());
  } else {
    PlayRound();
    WaitUntil("the moment to quit", [&] {
      if (game->CanTap("RewardPopup/Collect")) game->Tap("RewardPopup/Collect");
      return GetParam() == Quit::AtTheXpList ? game->Sees("GameOverParent") : game->Sees(kRemark);
    });
  }
  Start();
  EXPECT_FALSE(game->Sees("DialoguePanel"));
  EXPECT_TRUE(game->CanTap("Bottombar/Srore") && game->CanTap("Bottombar/You/Image") &&
              game->CanTap("City0"));
  // Quitting in any of these ways still leaves the tutorial stored as finished, at the same 7 that
  // a talk heard to its end leaves.
  EXPECT_EQ(Settings().GetInt("TutorialState"), 7);
  EnterCity(0);
  WaitForPlay();
}

INSTANTIATE_TEST_SUITE_P(At, QuitTheFirstRound,
                         ::testing::Values(Quit::MidRound, Quit::AtTheXpList, Quit::DuringTheTalk));

TEST_F(TutorialFlow, AHintGoesAtATapAnywhereAndLetsItsOwnButtonThrough) {
  struct Hint {
    int visit;
    std::string overlay, button;
  };
  LaunchAsRegular();
  for (const Hint& hint :
       {Hint{4, "StoreTutorial", "Bottombar/Srore"}, Hint{6, "FriendTutorial", "Bottombar/Friends"},
        Hint{8, "YouTutorial", "Bottombar/You/Image"}}) {
    // Each hint is started twice, once for each place to tap. The visit count is set again before
    // each start, so that both are the visit that brings the hint.
    for (const std::string& tapped : {std::string(kLayer), hint.button}) {
      Settings().SetInt("MapCount", hint.visit);
      Start();
      EXPECT_TRUE(game->Sees(hint.overlay));
      EXPECT_FALSE(game->CanTap("City0") || game->CanTap("Bottombar/Play"));
      Shot(hint.overlay);
      game->Tap(tapped);
      EXPECT_FALSE(game->Sees(hint.overlay) || game->Sees(kLayer)) << tapped;
    }
  }
}

}  // namespace
}  // namespace bingo::testing
