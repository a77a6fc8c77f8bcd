/*
 * Plays the casino's wheel, slot machine and scratch card by tapping their screens, and holds the
 * coins in the record against the prize that the screen shows. A test opens a game with fixed
 * coins and a fixed seed, taps, and reads the prize back from the picture: the segment under the
 * pointer, the middle row of the reels or a scratched field. The tests about saving put a
 * recording store in front of the settings just before the step they watch, then launch again and
 * compare what the new start reads.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "flows/flow_test.h"
#include "flows/prize_wheel.h"
#include "flows/recorded_saves.h"
#include "flows/spin_saves.h"
#include "platform/engine/random.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using ::testing::AnyOf;

// The wheel, the slot and the scratch card cost the same, so an expected balance is the balance
// before, less this, plus the prize.
constexpr int kPrice = 200;

class CasinoTest : public FlowTest, public CounterSteps {
 protected:
  static PlayerProfile& player() { return *PlayerProfile::Instance; }

  void Open(std::string_view button, int coins = 5000) {
    LaunchAsRegular([coins](PlayerProfile& record) { record.Coins = coins; });
    Tap("MenuCanvas/Casino");
    WaitForScene("Casino");
    game->Wait(0.5);
    Shot("casino");
    // The same luck, whatever else has drawn numbers on the way here.
    Random::Seed(3);
    Tap(button);
    game->Wait(1);
  }

  // For use while a spin runs. Back must do nothing then; with the games closed it brings up the
  // dialog that has the Stay button.
  void ExpectNoWayOut(std::string_view close) {
    EXPECT_FALSE(game->CanTap(close));
    EXPECT_FALSE(game->CanTap("Bottombar/Leave"));
    game->Back();
    EXPECT_FALSE(game->Sees("Stay"));
  }

  // The machine's own clips since the last call, leaving out the wallet's and the awards'.
  std::vector<std::string> MachineSounds() {
    std::vector<std::string> own;
    for (const std::string& clip : game->Sounds()) {
      // The folder has to go first: Sounds/Effects/wheelWinSFX has "Sound" in its folder and would
      // pass the filter below. A clip without a folder stays whole, since npos + 1 is 0.
      const std::string name = clip.substr(clip.rfind('/') + 1);
      if (name.find("Sound") != std::string::npos || name.starts_with("PostWinLoop")) own.push_back(name);
    }
    return own;
  }

  // What the machine's own pay table promises for the pictures on its pay line.
  int PromisedByMiddleRow() {
    // The position of the Reels node gives the height of the pay line; pictures one unit or more
    // away from it are off the line.
    const float line = game->See("Reels").node.CanvasPosition().y;
    std::vector<std::string> row;
    for (const char* reel : {"Reel0", "Reel1", "Reel2"}) {
      for (const Node& symbol : game->See(reel).node.Children()) {
        if (std::abs(symbol.CanvasPosition().y - line) < 1) row.push_back(symbol.Picture());
      }
    }
    EXPECT_EQ(row.size(), 3u);
    const auto amount = [&](const auto& id) {
      return std::stoi(game->Text(fmt::format("Prize{}/Amount", id)));
    };
    // Picture 6 pays by how many are on the line, alone or among others: one reads Prize6, two
    // Prize7, three Prize8. It is asked first, or three of them would pass for an ordinary triple
    // and read Prize6.
    if (const auto sevens = std::count(row.begin(), row.end(), "Items/Slots/6")) return amount(5 + sevens);
    // Another picture needs three alike, and its last character picks the prize: three that end in
    // 2 read Prize2/Amount.
    return std::count(row.begin(), row.end(), row.at(0)) == 3 ? amount(row[0].back()) : 0;
  }

  // Answers the prize that the field shows; 0 for a bomb.
  int Scratch(int slot) {
    const std::string field = fmt::format("Slot{}/Field", slot);
    Tap(field);
    game->Wait(0.25);
    Shot("scratcher_rubbing");
    game->Wait(0.25);
    EXPECT_FALSE(game->CanTap(field));
    return game->Sees(field + "/Bomb") ? 0 : std::stoi(game->Text(field + "/PrizeText"));
  }
};

TEST_F(CasinoTest, TheFortuneWheelPaysTheSegmentUnderItsPointer) {
  Open("WheelButton");
  Shot("fortune");
  bool won = false, lost = false;
  int spins = 0;
  // Goes on until one spin has won and another lost, with 20 as the limit. The increment also runs
  // after the last spin, so spins can be compared with TotalWheelSpins.
  for (; !(won && lost) && spins < 20; ++spins) {
    const int before = player().Coins;
    game->Sounds();
    Tap("Wheel/Spin");
    EXPECT_FALSE(game->CanTap("Wheel/Spin"));
    game->Wait(3);
    Shot("fortune_spinning");
    ExpectNoWayOut("Wheel/Close");
    WaitUntil("the wheel to rest", [&] { return game->CanTap("Wheel/Spin"); });
    game->Wait(0.6);
    const int prize = AmountUnderPointer(*game);
    EXPECT_EQ(player().Coins, before - kPrice + prize);
    EXPECT_THAT(game->Sounds(),
                ::testing::IsSupersetOf({"Sounds/Effects/wheelSound", "Sounds/Effects/wheelWinSFX"}));
    // Won and lost are net of the price: with 200 paid, a segment of 300 wins, one of 100 loses
    // and one of 200 counts as neither.
    won |= prize > kPrice;
    lost |= prize < kPrice;
  }
  EXPECT_TRUE(won && lost);
  EXPECT_EQ(player().TotalWheelSpins, spins);

  Tap("Wheel/Close");
  game->Back();
  Tap("Stay");
  Tap("BackToMap");
  WaitForScene("Map");
}

TEST_F(CasinoTest, TheSlotMachinePaysItsMiddleRowAndOpensAgain) {
  Open("SlotButton", 20000);
  Shot("slot");
  int spins = 0, wins = 0;
  for (; spins < 12; ++spins) {
    const int before = player().Coins;
    game->Sounds();
    Tap("Machine/Spin");
    // Drawn and paid at the tap.
    const int prize = player().Coins - (before - kPrice);
    game->Wait(1);
    Shot("slot_spinning");
    EXPECT_FALSE(game->CanTap("Machine/Spin"));
    ExpectNoWayOut("Machine/Close");
    WaitUntil("the reels to rest", [&] { return game->CanTap("Machine/Spin"); });
    EXPECT_EQ(PromisedByMiddleRow(), prize);
    EXPECT_EQ(player().Coins, before - kPrice + prize);
    EXPECT_EQ(game->Text("Machine/Won"), std::to_string(prize));
    // Each reel as it stops, left to right, and a flourish for a prize.
    std::vector<::testing::Matcher<std::string>> heard = {"spinButtonSound", "reelSpinSound", "Reel1Sound",
                                                          "Reel2Sound", AnyOf("Reel3Sound0", "Reel3Sound1")};
    if (prize > 0) heard.push_back(AnyOf("PostWinLoop0", "PostWinLoop1"));
    EXPECT_THAT(MachineSounds(), ::testing::ElementsAreArray(heard));
    wins += prize > 0;
    if (prize > 0) Shot("slot_win");
    // After spins 0, 4 and 8 the machine is closed and opened, so the spins that follow run on a
    // reopened one.
    if (spins % 4 == 0) {
      Tap("Machine/Close");
      Tap("SlotButton");
    }
  }
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, spins);
  EXPECT_EQ(player().TotalSlotsSpin, spins);
  EXPECT_EQ(player().TotalSlotsWin, wins);
}

TEST_F(CasinoTest, TheFortuneWheelSavesItsPriceAndItsPrizeTogetherAtTheTap) {
  Open("WheelButton");
  const int before = player().Coins;
  SpinDisk& disk = *SettingsInFront::Install<SpinDisk>(true);
  Tap("Wheel/Spin");
  // One save, not two: with the price and the prize in separate saves, a game ended between them
  // would keep the charge and lose the prize.
  EXPECT_EQ(disk.saves.size(), 1u);
  const int prize = player().Coins - (before - kPrice);
  game->Wait(0.5);
  Shot("fortune_charged");
  ExpectCounterToWaitFor(
      "the prize to be announced", [&] { return game->Sees("Win/Text"); }, before - kPrice, prize);
  Shot("fortune_won");
  WaitUntil("the wheel to rest", [&] { return game->CanTap("Wheel/Spin"); });
  game->Wait(0.6);
  EXPECT_EQ(AmountUnderPointer(*game), prize);
  const SpinFields watched = SpinFields::Of(player());
  EXPECT_EQ(watched.wheelSpins, 1);
  disk.ExpectNoThirdState(watched);

  Launch();
  WaitForScene("Map");
  EXPECT_EQ(SpinFields::Of(player()), watched) << "killed right after the tap";
}

TEST_F(CasinoTest, TheSlotMachineSavesItsPriceAndItsPrizeTogetherAtTheTap) {
  Open("SlotButton");
  Random::Seed(kSlotWinsFirst);
  SpinDisk& disk = *SettingsInFront::Install<SpinDisk>(true);
  const int prize = SpinTheSlot("Machine/Spin", kPrice);
  ASSERT_GT(prize, 0) << "no prize in the record at the tap";
  EXPECT_EQ(PromisedByMiddleRow(), prize);
  const SpinFields watched = SpinFields::Of(player());
  EXPECT_EQ(watched.slotSpins, 1);
  EXPECT_EQ(watched.slotWins, 1);
  disk.ExpectNoThirdState(watched);

  Launch();
  WaitForScene("Map");
  EXPECT_EQ(SpinFields::Of(player()), watched) << "killed right after the tap";
}

TEST_F(CasinoTest, AScratchCardPaysOnceWhenClaimedAndNothingAfterABomb) {
  Open("ScratcherButton");
  Shot("scratcher");
  EXPECT_EQ(game->Text("MainButton"), "Start Game");
  Tap("Slot0/Field");
  EXPECT_EQ(player().TotalScratcherCount, 0) << "no card was bought";

  Tap("MainButton");
  // With nothing scratched yet, a second tap must not charge again: the balance after the claim
  // has one price in it.
  Tap("MainButton");
  const int prize = Scratch(4);
  Shot("scratcher_playing");
  EXPECT_EQ(game->Text("Winnings"), std::to_string(prize));
  Tap("MainButton");
  EXPECT_FALSE(game->CanTap("MainButton")) << "a second tap would buy a card";
  game->Wait(0.7);
  Shot("scratcher_won");
  EXPECT_TRUE(game->Sees("YouWon"));
  EXPECT_EQ(player().Coins, 5000 - kPrice + prize);

  Tap("MainButton");
  // Counts the bomb's field too: with the bomb in Slot2, fields 0, 1 and 2 are rubbed and this
  // ends at 3. The total below is then 4, as the first card had one field scratched.
  int scratched = 0;
  while (Scratch(scratched++) > 0) ASSERT_LT(scratched, 9) << "this seed has no bomb";
  game->Wait(0.4);
  Shot("scratcher_bomb");
  WaitToSee("YouLost");
  game->Wait(0.5);
  Shot("scratcher_lost");
  EXPECT_EQ(game->Text("Winnings"), "0");
  EXPECT_EQ(game->Text("MainButton"), "Play Again!");
  EXPECT_EQ(player().TotalScratcherCount, 1 + scratched);
  Tap("Panel/Close");
  EXPECT_EQ(player().Coins, 5000 - 2 * kPrice + prize);
}

TEST_F(CasinoTest, ClosingTheScratcherClaimsAndTooFewCoinsBuyNothing) {
  Open("ScratcherButton", kPrice);
  Tap("MainButton");
  EXPECT_EQ(player().Coins, 0);
  const int prize = Scratch(0);
  // The rest of the test needs a balance too small for another game; a seed with a bigger prize
  // would let the taps below buy one.
  ASSERT_LT(prize, kPrice);
  Tap("Panel/Close");
  EXPECT_EQ(player().Coins, prize);

  Tap("ScratcherButton");
  game->Wait(1);
  Tap("MainButton");
  EXPECT_EQ(game->Text("MainButton"), "Start Game");
  Tap("Panel/Close");
  Tap("WheelButton");
  Tap("Wheel/Spin");
  Tap("Wheel/Close");
  Tap("SlotButton");
  game->Wait(10);
  EXPECT_FALSE(game->CanTap("Machine/Spin"));
  EXPECT_EQ(player().Coins, prize);

  // Tops the balance up to exactly one price, the least that must play: from a prize of 50, 150
  // are added to reach 200.
  core::Menu::Current()->UpdateCoin(kPrice - prize, true, prize);
  EXPECT_TRUE(game->CanTap("Machine/Spin")) << "coins that arrive while it is open can be played";
}

// A suspend with winnings on the card, and then a phone that ends the game without a word, or a player who
// comes back.
enum class AfterTheSuspend { Killed, Resumed };

class ScratcherSuspend : public CasinoTest, public ::testing::WithParamInterface<AfterTheSuspend> {
 protected:
  // Before the second data folder goes.
  ~ScratcherSuspend() override { Quit(); }

  // Answers the winnings on show.
  int ScratchTwoFields() {
    Open("ScratcherButton");
    Tap("MainButton");
    const int won = Scratch(4) + Scratch(0);
    // A bomb answers 0 and would pass for a smaller sum, so it is the button's label that shows
    // the winnings still stand.
    EXPECT_EQ(game->Text("MainButton"), "Claim Winnings") << "this seed has a bomb";
    return won;
  }
  nlohmann::json AfterARestart() {
    Launch();
    // The record is read once the map is up, so both sides of the comparison have been through the
    // same start.
    WaitForScene("Map");
    return StoredRecord();
  }

  TempFolder again;
};

TEST_P(ScratcherSuspend, PaysTheWinningsOnShowOnceAsTheClaimButtonWould) {
  const int won = ScratchTwoFields();
  Tap("MainButton");
  const auto claimed = AfterARestart();
  ASSERT_EQ(claimed["Coins"], 5000 - kPrice + won);

  Quit();
  options.dataDir = again.path();
  ScratchTwoFields();
  const auto saves = SettingsInFront::Install<RecordedSaves>();
  game->Sounds();
  game->SetPaused(true);
  game->Wait(1);
  Shot("scratcher_suspended");
  EXPECT_THAT(game->Sounds(), ::testing::IsEmpty()) << "heard in the background";
  ASSERT_FALSE(saves->records.empty()) << "the suspend saved nothing";
  for (const auto& saved : saves->records) {
    // Buying a card lowers Coins but not TotalCoins, while winnings raise both, so the gap is 200
    // before and after the payment. With winnings of 300, a save between two writes would show
    // -100 or 500.
    EXPECT_EQ(saved->TotalCoins - saved->Coins, kPrice) << "the balance and its total in separate writes";
  }
  if (GetParam() == AfterTheSuspend::Resumed) {
    game->SetPaused(false);
    WaitUntil("the counter to count",
              [&] { return Amount("TicketCurrency/TicketCurrency") == player().Coins; });
    Shot("scratcher_resumed");
    EXPECT_TRUE(game->Sees("YouWon"));
    EXPECT_EQ(game->Text("YouWon/Paid"), std::to_string(won));
    EXPECT_EQ(game->Text("Winnings"), "0");
    EXPECT_EQ(game->Text("MainButton"), "Play Again!");
    // Closing claims open winnings, as the test above shows; once the suspend has paid them it
    // must add nothing, or the comparison at the end fails.
    Tap("Panel/Close");
    game->Wait(1);
  }
  EXPECT_EQ(AfterARestart(), claimed) << nlohmann::json::diff(claimed, StoredRecord()).dump();
}

INSTANTIATE_TEST_SUITE_P(Then, ScratcherSuspend,
                         ::testing::Values(AfterTheSuspend::Killed, AfterTheSuspend::Resumed),
                         [](const auto& info) {
                           return info.param == AfterTheSuspend::Killed ? "Killed" : "Resumed";
                         });

}  // namespace
}  // namespace bingo::testing
