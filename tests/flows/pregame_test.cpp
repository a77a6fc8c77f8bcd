/*
 * Walks the pages between entering a city and the first ball: cards and their level, then charms,
 * then the wait for the round. The same Play button leads from the cards to the charms and,
 * pressed again, makes the purchase, so the order of presses decides what a test has reached.
 * Balances before and after show what was charged. Tests of the wait stop the offline room's
 * routines and send the seconds themselves through CountDown.
 */
#include <gmock/gmock.h>

#include "flows/powerup_flow_test.h"
#include "room/client/appwarp.h"
#include "room/client/param_values.h"
#include "room/server/offline_server.h"
#include "round/powerups/powerup_system.h"
#include "round/pregame/pregame_select.h"
#include "round/seat/player.h"

namespace bingo::testing {
namespace {

using core::PassivePowerupType;
using core::PlayerProfile;

constexpr char kPlay[] = "ButtonContainer/Play";

class Pregame : public PowerupFlowTest {
 protected:
  void OpenTicketPage() {
    EnterCity();
    WaitForTicketPage();
  }
  // Gives the page a second to change before the next step; tests use plain Tap where they look or
  // act sooner.
  void Press(std::string_view path) {
    Tap(path);
    game->Wait(1);
  }
  bool IsOn(std::string_view path) { return game->See(path).node.IsOn(); }
  static int Tickets() { return Scene::FindAny<round::Player>()->GetTicketCount(); }
  static PassivePowerupType Charm() {
    return Scene::FindAny<round::PowerupSystem>()->CurrentPassivePowerupType;
  }
  // Hands the client the room's own message. With the room stopped, the time left changes when a
  // test calls this again.
  static void CountDown(int seconds) {
    Scene::Find<room::Appwarp>()->onMsg("time_to_start", {.DEFAULT = seconds});
  }
  // Holds a ticket, while the room's own countdown stands still.
  void WaitWithTicket() {
    OpenTicketPage();
    Press(kPlay);
    Tap(kPlay);
    // Stopped after the purchase, which needs the room; from here its messages no longer mix with
    // those of CountDown.
    Scene::Root().Find("Room").GetComponent<room::OfflineServer>()->StopAllRoutines();
  }
};

TEST_F(Pregame, ChargesOnceForTheCardsAndOffersTheSameChoiceNextTime) {
  LaunchAsRegular([](PlayerProfile& record) { EarnCharms(record, 0); });
  OpenTicketPage();
  EXPECT_EQ(game->Text("Cards1/Unlocked/Price"), "50");
  EXPECT_EQ(game->Text("Cards4/Unlocked/Price"), "200");
  EXPECT_EQ(game->Text("Waiting/Left/Reward/Amount"), "100");
  EXPECT_FALSE(game->CanTap("ButtonContainer/Back"));
  Tap("Cards3");
  EXPECT_TRUE(IsOn("CardLevel/Holder/Gold"));
  // Differs from Gold, which was already on, so finding Silver after the relaunch proves that the
  // choice was stored.
  Tap("CardLevel/Holder/Silver");
  game->Wait(3);
  Shot("pregame_tickets");

  Press(kPlay);
  Press("ButtonContainer/Back");
  EXPECT_EQ(game->Text("ButtonContainer/Play/Text"), "Continue");
  Press(kPlay);
  Press("Holder/DoubleXP");
  Press("Equip");
  EXPECT_EQ(game->Text("ButtonContainer/Play/Text"), "Play Now");
  // The second tap arrives at once and must not pay again: three cards at 50 take 150 coins, and
  // the charm takes 5 gems.
  game->Tap(kPlay);
  game->Tap(kPlay);
  game->Wait(0.3);
  Shot("pregame_dealing");
  WaitForPlay();
  EXPECT_EQ(Tickets(), 3);

  // Starting anew makes the checks below read what was saved, not what the finished session held
  // in memory.
  Launch();
  WaitForScene("Map");
  EXPECT_EQ(player().Coins, 5000 - 150);
  EXPECT_EQ(player().Gems, 100 - 5);
  EXPECT_EQ(player().PassivePowerupUsed[0], 1);
  OpenTicketPage();
  EXPECT_TRUE(IsOn("Cards3"));
  EXPECT_TRUE(IsOn("CardLevel/Holder/Silver"));
  Press(kPlay);
  EXPECT_TRUE(IsOn("Holder/DoubleXP"));
}

TEST_F(Pregame, WhatCannotBePaidOpensTheStoreAndCostsNothing) {
  LaunchAsRegular([](PlayerProfile& record) {
    EarnCharms(record, 0);
    // One coin short of three cards at 50, and one gem short of the charm's 5. The charm stored as
    // the last choice cannot be paid either, so opening the charm page resets it to -1, which
    // stands for none.
    record.Coins = 149;
    record.Gems = 4;
    record.passivePowerUp = 0;
  });
  OpenTicketPage();
  Tap("Cards3");
  Press(kPlay);
  EXPECT_EQ(player().passivePowerUp, -1);
  Press("Holder/DoubleXP");
  EXPECT_TRUE(game->Sees("GemPage"));
  Press("Store/Panel/Close");
  EXPECT_FALSE(IsOn("Holder/DoubleXP"));

  Press(kPlay);
  EXPECT_TRUE(game->Sees("CoinPage"));
  // The number of cards is remembered although the purchase failed.
  EXPECT_EQ(player().noOfCardBought, 3);
  Press("Store/Panel/Close");

  // The gems run short between the choice and the purchase.
  player().Coins = 150;
  player().Gems = 5;
  Press("Holder/DoubleXP");
  Press("Equip");
  // The purchase is all or nothing: with the charm unaffordable, no ticket is dealt and the 150
  // coins stay. The charm is dropped, so the next tap buys the cards alone.
  player().Gems = 4;
  Press(kPlay);
  EXPECT_TRUE(game->Sees("GemPage"));
  EXPECT_EQ(Charm(), PassivePowerupType::NONE);
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(player().Coins, 150);
  Press("Store/Panel/Close");

  Tap(kPlay);
  WaitForPlay();
  EXPECT_EQ(player().Coins, 0);
  EXPECT_EQ(player().Gems, 4);
}

TEST_F(Pregame, ATutorialGameThatCannotBePaidLeavesThePagesToUse) {
  LaunchAsRegular([](PlayerProfile& record) {
    record.TotalGames = 1;
    // The stored choice of two cards would cost 100, so the store opens on the way in. Once it is
    // closed, one card at 50 must still be for sale, leaving 10.
    record.Coins = 60;
    record.noOfCardBought = 2;
  });
  EnterCity();
  WaitToSee("CoinPage");
  game->Wait(1);
  Press("Store/Panel/Close");
  BuyTickets(1);
  EXPECT_EQ(player().Coins, 10);
}

TEST_F(Pregame, AnInstantGameBuysTheStoredChoiceWithoutTaps) {
  LaunchAsRegular([](PlayerProfile& record) {
    EarnCharms(record, 0);
    record.noOfCardBought = 2;
    record.cardLevel = 4;
    record.passivePowerUp = 0;
  });
  Press("Bottombar/Play");
  Tap("InstantGamePopup/Play");
  WaitForScene("Level1");
  WaitForPlay();
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(Charm(), PassivePowerupType::DOUBLE_XP);
  EXPECT_EQ(player().cardLevel, 4);
  EXPECT_EQ(player().Coins, 5000 - 100);
  // The instant game costs 2 gems and the stored charm 5; the two cards are paid in coins.
  EXPECT_EQ(player().Gems, 100 - 2 - 5);
}

TEST_F(Pregame, CharmsAreEarnedByCityAndLocksSayHow) {
  LaunchAsRegular([](PlayerProfile& record) {
    EarnCharms(record, 2);
    record.GetUsersCityByModelId(1)->SetBingoCount(core::Enumerators::bingoType::Normal, 14);
  });
  OpenTicketPage();
  Press(kPlay);
  Shot("pregame_charms");
  EXPECT_EQ(game->Text("Holder/ThunderBolt/Text"), "Supercharge");
  EXPECT_EQ(game->Text("Holder/FreeSquare/Text"), "???");
  Tap("Holder/FreeSquare/Locked");
  EXPECT_EQ(Toast(), "Bingo Guitar unlocks at San Francisco with 15 bingo.");
  Tap("Holder/Charm7/Locked");
  EXPECT_EQ(Toast(), "Coming Soon!");
  // Tapping a lock explains it and equips nothing.
  EXPECT_EQ(Charm(), PassivePowerupType::NONE);
}

TEST_F(Pregame, TheCharmPopupEquipsDropsAndCanBeSwitchedOff) {
  LaunchAsRegular([](PlayerProfile& record) {
    EarnCharms(record, 5);
    // Begins with another charm equipped, to show that closing the popup without equipping drops
    // that one too.
    record.passivePowerUp = 1;
  });
  OpenTicketPage();
  Press(kPlay);
  Press("Holder/X2Shadow");
  EXPECT_THAT(game->Text("CharmPopup/Description"), ::testing::StartsWith("Neros Wreath"));
  Tap("DontShow");
  Shot("pregame_charm_popup");
  Press("CharmPopup/Close");
  EXPECT_FALSE(IsOn("Holder/X2Shadow") || IsOn("Holder/FreeSquare"));
  EXPECT_EQ(Charm(), PassivePowerupType::NONE);
  EXPECT_EQ(player().passivePowerUp, -1);

  // With the popup switched off, the press equips the charm directly.
  Press("Holder/X2Shadow");
  EXPECT_FALSE(game->Sees("CharmPopup"));
  EXPECT_EQ(Charm(), PassivePowerupType::DOUBLE_SHADOW_CARD);
  // The choice lives in the power-up system at this point; the record does not have it yet.
  EXPECT_EQ(player().passivePowerUp, -1);
  game->Wait(3);
  Shot("pregame_charm_chosen");
  Press("ButtonContainer/Back");
  EXPECT_TRUE(game->Sees("Cards4/ShadowCard/Text"));

  Press(kPlay);
  // Pressing the charm that is on takes it off, and the shadow card's label goes with it.
  Press("Holder/X2Shadow");
  Press("ButtonContainer/Back");
  EXPECT_EQ(Charm(), PassivePowerupType::NONE);
  EXPECT_FALSE(game->Sees("Cards4/ShadowCard/Text"));
}

TEST_F(Pregame, TheNotEnoughGemsPopupLeadsToTheStoreAndCanBeSwitchedOff) {
  LaunchAsRegular([](PlayerProfile& record) { record.Gems = 1; });
  // The first pass meets the popup and ticks the box, so the second must go straight from the
  // button to the gem page. One gem is too few for the price of 2 in both passes.
  for (const bool switchedOff : {false, true}) {
    Press("Bottombar/Play");
    Press("ShortOfGems");
    if (!switchedOff) {
      EXPECT_EQ(game->Text("NotEnoughGemsPopup/Description"), "You need 2 Gems to use this Power Up.");
      Shot("not_enough_gems");
      Tap("DontShow");
      Press("NotEnoughGemsPopup/Store");
    }
    EXPECT_TRUE(game->Sees("GemPage"));
    Press("Store/Panel/Close");
  }
}

TEST_F(Pregame, ALongCountdownShowsOneTip) {
  LaunchAsRegular();
  WaitWithTicket();
  CountDown(8);
  EXPECT_EQ(game->Text("Waiting/Right/Timer"), "8");
  EXPECT_FALSE(game->Sees("Tips"));
  game->Wait(1.2);
  const std::string tip = game->Text("Tips/Panel/bg/Description");
  EXPECT_FALSE(tip.empty());
  Shot("pregame_tip");
  // A later message within the same wait must leave the tip as it is, not draw another.
  CountDown(5);
  game->Wait(1);
  EXPECT_EQ(game->Text("Tips/Panel/bg/Description"), tip);

  CountDown(3);
  // The tip outlasts the message by 1.5 seconds and has gone a second later.
  game->Wait(1.5);
  EXPECT_TRUE(game->Sees("Tips"));
  game->Wait(1);
  EXPECT_FALSE(game->Sees("Tips"));
}

TEST_F(Pregame, ALongCountdownOffersARegularTheSlotMachine) {
  LaunchAsRegular([](PlayerProfile& record) { record.TotalGames = 4; });
  WaitWithTicket();
  CountDown(9);
  game->Wait(1.5);
  Shot("pregame_slot");
  EXPECT_FALSE(game->Sees("Waiting"));
  Tap("Machine/Spin");
  // One card at 50 and one spin at 200.
  EXPECT_EQ(player().Coins, 5000 - 50 - 200);
  // The wait already has its slot machine, so this message must not bring up a tip as well.
  CountDown(5);
  game->Wait(1);
  EXPECT_FALSE(game->Sees("Tips"));

  CountDown(3);
  WaitUntil("the machine to go", [&] { return !game->Sees("MiniGame"); });
  EXPECT_EQ(player().TotalSlotsSpin, 1);

  // A countdown that ends before the machine has appeared.
  CountDown(9);
  // Comes before the machine has had time to show, so its pending appearance has to be cancelled.
  CountDown(3);
  game->Wait(1.5);
  EXPECT_FALSE(game->Sees("MiniGame"));
}

TEST_F(Pregame, AnAdvertisementOnTheWayInLeavesThePagesToUse) {
  LaunchAsRegular();
  // Whether an entry shows the advertisement varies, so the city is entered again from the map
  // until one does. Visits 0 to 19 may try; reaching 20 fails the test instead of looping forever.
  for (int visit = 0; !game->Sees("AdCard"); ++visit) {
    ASSERT_LT(visit, 20);
    Scene::Load("Map");
    game->Wait(2);
    EnterCity();
    game->Wait(0.5);
  }
  BuyTickets(2);
  EXPECT_EQ(Tickets(), 2);
}

TEST_F(Pregame, TheTutorialCanTalkThePlayerThroughThePages) {
  LaunchAsRegular();
  OpenTicketPage();
  const auto screen = Scene::Find<round::PregameSelect>();
  // Drives the screen's tutorial methods directly, without playing the tutorial that would call
  // them.
  screen->SelectTutorialTicket();
  screen->ChangeDialogue(2, "Two cards");
  EXPECT_TRUE(IsOn("Cards2"));
  EXPECT_EQ(game->Text("TicketShop/Tutorial/Dialogue/Text"), "Two cards");
  screen->ShowCardLevelTutorial();
  // The text goes to the page whose tutorial was shown last, and the bubble of the previous page
  // disappears.
  screen->ChangeDialogue(3, "A level");
  EXPECT_FALSE(game->Sees("TicketShop/Tutorial/Dialogue"));
  EXPECT_EQ(game->Text("CardLevel/Tutorial/Dialogue/Text"), "A level");
  Shot("pregame_tutorial");

  Press(kPlay);
  screen->ShowPassivePowerUpTutorial();
  screen->ChangeDialogue(6, "A charm");
  // Must leave the charm page's last line of dialogue in place.
  screen->ShowCharacterAfterTutorial();
  EXPECT_EQ(game->Text("PassivePowerups/Tutorial/Dialogue/Text"), "A charm");
}

}  // namespace
}  // namespace bingo::testing
