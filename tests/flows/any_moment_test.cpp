// The game may be closed, or suspended and then ended, at any moment: each flow is ended inside the window
// between what it charges and what it pays, and the next start finds the flow untouched or watched to its
// end.
#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "flows/prize_games.h"
#include "flows/round_flow_test.h"
#include "platform/engine/clock.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "platform/services/settings_store.h"
#include "platform/storage/sqlite_settings_store.h"
#include "progression/tutorial/dialogues.h"
#include "round/flow/game_controller.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using nlohmann::json;

enum class Ending { WindowClosed, Terminated, SuspendedThenKilled };

constexpr char kOfferClaimed[] = "LastTimeSpecialOfferBought";

class QuitAnyMoment;

// `Start` leads up to the tap, `Act` taps and waits to a moment inside the window, and `Finish` watches
// the rest. A flow whose start has already earned something (a played round) is never found untouched.
struct Flow {
  const char* name;
  void (*Start)(QuitAnyMoment&);
  void (*Act)(QuitAnyMoment&);
  void (*Finish)(QuitAnyMoment&);
  bool mayBeUntouched = true;
  // A setting that the flow changes with the record, and that must agree with it.
  const char* setting = nullptr;
};

void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

class QuitAnyMoment : public RoundFlowTest, public ::testing::WithParamInterface<std::tuple<Flow, Ending>> {
 public:
  // Offline, so that no cloud copy takes part in the next start.
  QuitAnyMoment() { options.offline = true; }
  ~QuitAnyMoment() override { Quit(); }

  // The record as the next start reads it, with the flow's setting.
  static json Kept(const Flow& flow, const SettingsStore& store) {
    json kept = ComparableRecord(store.GetString(PlayerProfile::kStorageKey));
    if (flow.setting) kept[flow.setting] = store.GetString(flow.setting);
    return kept;
  }

  void Regular(int coins = 5000) {
    LaunchAsRegular([coins](PlayerProfile& player) {
      player.Coins = player.TotalCoins = player.MaxCoins = coins;
      player.TotalGames = 3;
    });
  }
  // On the map of a first start, the welcome heard.
  void Newcomer(std::uint32_t seed) {
    options.seed = seed;
    Launch();
    WaitForScene("Map");
    game->Wait(1.5);
    for (std::size_t line = 0; line < progression::Dialogues::BuiltIn().welcomeDialogues.size(); ++line) {
      if (game->Sees("Collect")) Tap("Collect");
      Tap("DialoguePanel/Layer");
      game->Wait(1);
    }
  }
  void OpenCasinoGame(std::string_view button) {
    Regular();
    testing::OpenCasinoGame(*this, button);
    // The same luck in every run, whatever drew numbers on the way here.
    Random::Seed(9);
  }
  void WaitForWheelToRest() {
    WaitUntil("the wheel to rest", [&] { return game->CanTap("Wheel/Spin") || game->CanTap("Wheel/Close"); });
    game->Wait(1.5);
  }

  void SpinTheSlot(std::string_view button) {
    Tap(button);
    game->Wait(1.5);
  }
  void WaitForReelsToRest() {
    WaitUntil("the reels to rest", [&] { return game->CanTap("Machine/Spin"); });
    game->Wait(1);
  }
  // Drawn at the tap that follows, the slot's next spin wins: a quit inside it has a prize to lose.
  void LuckForAWinningSpin() {
    Random::Seed(4);
    slotWins = PlayerProfile::Instance->TotalSlotsWin;
  }
  void ExpectAWin() {
    EXPECT_EQ(PlayerProfile::Instance->TotalSlotsWin, slotWins + 1) << "the spin that was ended won";
  }

  void End(Ending ending) {
    switch (ending) {
      case Ending::WindowClosed:
        EXPECT_EQ(game->Close(), 0);
        break;
      case Ending::Terminated:
        std::raise(SIGTERM);
        game->Wait(0);
        EXPECT_TRUE(game->engine().HasQuit());
        break;
      case Ending::SuspendedThenKilled:
        game->SetPaused(true);
        break;
    }
    // Whatever is left of the game ends without another word, as a killed process.
    Quit();
  }

  TempFolder watchedFolder;
  int slotWins = 0;
};

TEST_P(QuitAnyMoment, TheNextStartFindsTheFlowUntouchedOrWatchedToItsEnd) {
  const auto& [flow, ending] = GetParam();

  // Each run on the same calendar, so that what it stamps is the same.
  options.dataDir = watchedFolder.path();
  options.now.reset();
  flow.Start(*this);
  flow.Act(*this);
  flow.Finish(*this);
  const json watched = Kept(flow, Settings());
  Quit();

  options.dataDir = data.path();
  options.now.reset();
  flow.Start(*this);
  const json untouched = Kept(flow, Settings());
  flow.Act(*this);
  Shot(fmt::format("quit_{}", flow.name));
  End(ending);

  // What the next start reads.
  const json stored = Kept(flow, SqliteSettingsStore(data.File("settings.db")));
  if (stored == untouched) {
    EXPECT_TRUE(flow.mayBeUntouched) << "what the flow had earned before is lost";
  } else {
    EXPECT_EQ(stored, watched) << nlohmann::json::diff(watched, stored).dump();
  }
  Launch();
  WaitForScene("Map");
  EXPECT_EQ(PlayerProfile::Instance->Coins, stored["Coins"].get<int>());
}

const Flow kFlows[] = {
    {"the_end_of_a_round",
     [](QuitAnyMoment& test) {
       test.Regular();
       test.EnterCity();
       test.BuyTickets(1);
       test.PlayRound();
       test.WaitToSee("GameOverParent");
     },
     [](QuitAnyMoment& test) { test.game->Wait(0.5); }, [](QuitAnyMoment& test) { test.CollectRewards(); },
     false},
    {"the_last_claim_of_a_first_round",
     [](QuitAnyMoment& test) {
       test.Newcomer(11);
       test.EnterCity();
       test.WaitForPlay();
       while (!test.BingoBegs()) test.Daub(test.NextBall());
     },
     // The end screen comes 0.8 s after the verdict.
     [](QuitAnyMoment& test) {
       test.game->Tap("BingoButton");
       test.game->Wait(0.4);
       ASSERT_FALSE(test.game->Sees("GameOverParent"));
     },
     [](QuitAnyMoment& test) { test.CollectRewards(); }, false},
    {"the_hourly_lucky_wheel",
     [](QuitAnyMoment& test) {
       test.Regular();
       test.Tap("DailySpin");
       test.game->Wait(1);
       Random::Seed(3);
     },
     [](QuitAnyMoment& test) {
       test.Tap("Wheel/Spin");
       test.game->Wait(3);
     },
     [](QuitAnyMoment& test) { test.WaitForWheelToRest(); }},
    {"the_lucky_wheels_ad_spin",
     [](QuitAnyMoment& test) {
       test.Regular();
       PlayerProfile::Instance->dailySpinTime = Calendar::LocalNow().ticks;
       PlayerProfile::Instance->wheelSpinCount = 2;
       test.Tap("DailySpin");
       test.game->Wait(1);
       Random::Seed(3);
       test.Tap("Wheel/Spin");
       test.WaitToSee("AdCard");
     },
     [](QuitAnyMoment& test) {
       // Between the banner's prize and the spin's count.
       test.WaitUntil("the advertisement to end", [&] { return !test.game->Sees("AdCard"); });
       test.WaitToSee("Win/Text");
       test.game->Wait(0.6);
     },
     [](QuitAnyMoment& test) { test.WaitForWheelToRest(); }},
    {"the_fortune_wheel", [](QuitAnyMoment& test) { test.OpenCasinoGame("WheelButton"); },
     [](QuitAnyMoment& test) {
       test.Tap("Wheel/Spin");
       test.game->Wait(3);
     },
     [](QuitAnyMoment& test) { test.WaitForWheelToRest(); }},
    {"the_slot_machine",
     [](QuitAnyMoment& test) {
       test.OpenCasinoGame("SlotButton");
       test.LuckForAWinningSpin();
     },
     [](QuitAnyMoment& test) { test.SpinTheSlot("Machine/Spin"); },
     [](QuitAnyMoment& test) {
       test.WaitForReelsToRest();
       test.ExpectAWin();
     }},
    {"the_waiting_rooms_slot",
     [](QuitAnyMoment& test) {
       test.Regular();
       CallTheWaitingRoomSlot(test);
       test.game->Wait(1);
       test.LuckForAWinningSpin();
     },
     [](QuitAnyMoment& test) { test.SpinTheSlot("MiniGame/Machine/Spin"); },
     [](QuitAnyMoment& test) {
       test.WaitForReelsToRest();
       test.ExpectAWin();
     }},
    {"the_scratch_card",
     [](QuitAnyMoment& test) {
       test.OpenCasinoGame("ScratcherButton");
       test.Tap("MainButton");
     },
     [](QuitAnyMoment& test) {
       test.Tap("MainButton");
       test.Tap("Slot0/Field");
       test.game->Wait(1);
       ASSERT_NE(test.game->Text("Winnings"), "0");
       test.game->Wait(5);
     },
     [](QuitAnyMoment& test) {
       test.Tap("MainButton");
       test.game->Wait(1);
     }},
    {"the_instant_game",
     [](QuitAnyMoment& test) {
       test.Regular();
       test.Tap("Bottombar/Play");
       test.game->Wait(1);
     },
     [](QuitAnyMoment& test) {
       test.Tap("InstantGamePopup/Play");
       test.game->Wait(0.6);
     },
     [](QuitAnyMoment& test) {
       test.WaitForScene("Level1");
       test.WaitUntil("the tickets", [] {
         return Scene::Find<round::GameController>()->CurrentState() == core::GameState::GAME_RUNNING;
       });
     }},
    {"the_stores_offer_of_coins",
     [](QuitAnyMoment& test) {
       test.Regular();
       // The offer is made to a player without gems.
       PlayerProfile::Instance->Gems = 0;
       PlayerProfile::SaveUserToMemory();
       test.Tap("Bottombar/Srore");
       test.game->Wait(1);
     },
     [](QuitAnyMoment& test) {
       test.Tap("SpecialOffer/Watch");
       // To the frame in which the advertisement pays.
       for (int frame = 0; !Settings().HasKey(kOfferClaimed); ++frame) {
         ASSERT_LT(frame, 600) << "the advertisement never paid";
         test.game->Wait(0);
       }
     },
     [](QuitAnyMoment& test) { test.game->Wait(1); }, true, kOfferClaimed},
};

std::string NameOf(const ::testing::TestParamInfo<QuitAnyMoment::ParamType>& info) {
  constexpr const char* kEndings[] = {"WindowClosed", "Terminated", "SuspendedThenKilled"};
  return fmt::format("{}_{}", std::get<0>(info.param).name,
                     kEndings[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(In, QuitAnyMoment,
                         ::testing::Combine(::testing::ValuesIn(kFlows),
                                            ::testing::Values(Ending::WindowClosed, Ending::Terminated,
                                                              Ending::SuspendedThenKilled)),
                         NameOf);

}  // namespace
}  // namespace bingo::testing
