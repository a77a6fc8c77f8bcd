/*
 * Plays rounds with one charm each and checks what it changes: XP, daubs, the power-up bar, coins
 * or shadow cards. Begin puts the charm and a chosen stock of power-ups in the record and buys the
 * tickets. A test then daubs, calls numbers or uses the bar, and reads the result from the screen
 * or the record, after GiveUp for what the round has earned.
 */
#include <gmock/gmock.h>

#include "core/common/game_const.h"
#include "flows/powerup_flow_test.h"
#include "round/card/ticket.h"
#include "round/seat/player.h"

namespace bingo::testing {
namespace {

using round::TicketNumber;
using ::testing::Contains;
using enum core::PassivePowerupType;

class Charms : public PowerupFlowTest {
 protected:
  // The list holds a count for each kind of power-up. The default leaves a single BONUS_SQUARE, at
  // index 3, which the dice and crown tests spend; a test that needs another kind passes its own
  // list.
  void Begin(core::PassivePowerupType charm, int tickets = 1,
             std::vector<int> powerups = {0, 0, 0, 1, 0, 0}) {
    LaunchAsRegular([&](core::PlayerProfile& record) {
      EarnCharms(record, static_cast<int>(charm));
      record.PowerupCount = powerups;
    });
    EnterCity();
    BuyTickets(tickets, "Bronze", static_cast<int>(charm));
    EXPECT_EQ(game->Text("PassivePowerupHolder/Name"), PassivePowerupName(charm));
  }
  std::string Daubs() { return game->Text("StageDataGroup/Slider/Text"); }
};

TEST_F(Charms, ThePurseDoublesTheRoundsXp) {
  Begin(DOUBLE_XP);
  EXPECT_THAT(game->Sounds(), Contains("Sounds/Effects/PurseCharmSFX"));
  const int number = PlainNumber();
  DaubPlain(1);
  EXPECT_EQ(game->Text(Cell(number) + "/Daub/Text"), "+10  XP");
  DaubPlain(2);
  game->Wait(0.4);
  Shot("charm_purse");
  Tap("PassivePowerupHolder/BG");
  EXPECT_EQ(Toast(), PassivePowerupDescription(DOUBLE_XP));
  GiveUp();
  EXPECT_EQ(player().XP, 3 * 5 * 2);
}

TEST_F(Charms, ThePurseMarksACallOnlyAfterTheAutoDaubHasStampedIt) {
  Begin(DOUBLE_XP, 1, {0, 0, 0, 0, 0, 1});
  DaubPlain(4);
  Tap("PowerupButton");
  const int number = PlainNumber();
  Call(number);
  EXPECT_THAT(Marked(1, &TicketNumber::IsStriked), Contains(number));
  // The plain 5, where the same charm gave +10 for a daub by hand in the test above: the
  // auto-daub's stamp comes first and its label is not doubled.
  EXPECT_EQ(game->Text(Cell(number) + "/Daub/Text"), "+5  XP");
}

TEST_F(Charms, TheGuitarDaubsForFreeWhenAllItsFlowersAreOpen) {
  Begin(FREE_SQUARE);
  game->Wait(60);
  Shot("charm_guitar");
  // No daub may have come after 92 seconds and one must be there after 94, so these waits pin the
  // moment to two seconds.
  game->Wait(32);
  EXPECT_THAT(Marked(1, &TicketNumber::IsStriked), ::testing::IsEmpty());
  game->Wait(2);
  EXPECT_EQ(Marked(1, &TicketNumber::IsStriked).size(), 1u);
  EXPECT_EQ(Daubs(), "1/4 daubs");
  game->Sounds();
  game->Wait(3);
  EXPECT_THAT(game->Sounds(), Contains("Sounds/Effects/guitarFlower0"));
  GiveUp();
  EXPECT_FALSE(game->Sees("GuitarCardAnim"));
  EXPECT_EQ(player().XP, 5);
  EXPECT_EQ(player().Gems, 95);
}

TEST_F(Charms, TheDiceChargeTheBarInTwoDaubs) {
  Begin(SUPER_CHARGE);
  DaubPlain(1);
  EXPECT_EQ(Daubs(), "2/4 daubs");
  game->Wait(0.2);
  Shot("charm_dice");
  // Each daub counts as two, so the second fills the bar of four and the button can be tapped.
  DaubPlain(1);
  Tap("PowerupButton");
  EXPECT_EQ(player().PowerupCount[core::PowerupType::BONUS_SQUARE], 0);
}

TEST_F(Charms, TheCocktailRingsCalledNumbersAndKeepsCandlesOutOfTheQueue) {
  Begin(HIGH_LIGHT, 1, {0, 0, 0, 0, 2, 0});
  // Two power-ups are in stock at index 4, yet the bar offers to sell one: with this charm they
  // are not queued.
  EXPECT_TRUE(game->Sees("BuyPowerUpText"));
  const int number = PlainNumber();
  Call(number);
  game->Wait(1);
  Shot("charm_cocktail");
  EXPECT_TRUE(game->Sees(Cell(number) + "/HighLight"));
  Tap(Cell(number));
  EXPECT_FALSE(game->Sees(Cell(number) + "/HighLight"));
}

TEST_F(Charms, TheCrownDoublesTheCoinsWon) {
  Begin(DOUBLE_WINNING);
  DaubPlain(4);
  Tap("PowerupButton");
  const int bonus = Marked(1, &TicketNumber::BonusSquare).at(0);
  Call(bonus);
  Tap(Cell(bonus));
  Shot("charm_crown");
  GiveUp();
  EXPECT_EQ(player().Coins, 4950 + 2 * core::GameConst::BONUS_SQUARE_REWARD_COIN);
}

TEST_F(Charms, TheWreathPutsTheSecondShadowCardOnTheLastTicket) {
  Begin(DOUBLE_SHADOW_CARD, 4, {1, 0, 0, 0, 0, 0});
  std::vector<bool> carried;
  for (const auto& ticket : Scene::Find<round::Player>()->Tickets())
    carried.push_back(ticket->HasShadowCard());
  // One shadow card is in stock, yet both the first and the fourth ticket carry one.
  EXPECT_EQ(carried, (std::vector{true, false, false, true}));

  DaubPlain(4);
  Tap("PowerupButton");
  Shot("charm_wreath");
  for (const int ticket : {1, 4}) {
    const int square = Marked(ticket, &TicketNumber::InstantBingo).at(0);
    ShowTicket(ticket);
    Call(square);
    Tap(Cell(square));
  }
  GiveUp();
  EXPECT_EQ(player().GetLevelShadowCardUnlocked(0), 2);
}

}  // namespace
}  // namespace bingo::testing
