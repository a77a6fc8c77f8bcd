/*
 * Plays rounds with a chosen stock and chosen balls, and checks what a power-up does to the cards,
 * the bar and the player's record. Begin launches with the stock and buys the tickets, Charge
 * fills the bar with four plain daubs, and UseToMark taps the button and finds the square that
 * appeared. The expected balances start from 5000 coins and 100 gems; two Bronze tickets take 100
 * coins, and a use takes 5 or 10 gems depending on the kind.
 */
#include <gmock/gmock.h>

#include "core/common/game_const.h"
#include "flows/powerup_flow_test.h"
#include "platform/engine/clock.h"
#include "platform/services/settings_store.h"
#include "round/gameover/game_end_rewards.h"
#include "round/powerups/powerup_system.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;
using round::TicketNumber;
using enum core::PowerupType;
using Item = core::CollectedItemType;

constexpr char kButton[] = "PowerupButton";

class Powerups : public PowerupFlowTest {
 protected:
  void Begin(std::vector<int> owned, int tickets = 2) {
    LaunchAsRegular([&](PlayerProfile& record) { record.PowerupCount = owned; });
    EnterCity();
    BuyTickets(tickets, "Bronze");
  }
  // Starts a round with one of this kind, and charges it.
  void Charge(core::PowerupType kind) {
    // The counts start at zero and are indexed by the kind's enum value, so the player owns a
    // single power-up of a single kind.
    std::vector<int> owned(core::kPowerupKinds);
    owned[static_cast<int>(kind)] = 1;
    Begin(owned);
    DaubPlain(4);
  }
  // Uses the charged power-up, which must mark one more cell on each ticket; answers the first ticket's.
  int UseToMark(Mark mark) {
    // The marks from before the tap are the baseline, since a card may already have some: {7, 20}
    // before and {7, 20, 44} after give 44. If nothing was added, at(0) throws and ends the test
    // there.
    const std::vector<int> first = Marked(1, mark), second = Marked(2, mark);
    Tap(kButton);
    game->Wait(1.5);
    EXPECT_EQ(Marked(2, mark).size(), second.size() + 1);
    std::vector<int> added = Marked(1, mark);
    std::erase_if(added, [&](int number) { return std::count(first.begin(), first.end(), number) > 0; });
    EXPECT_EQ(added.size(), 1u);
    return added.at(0);
  }
  void CallAndDaub(int number) {
    Call(number);
    Tap(Cell(number));
  }
  void Pick(core::PowerupType kind) {
    Tap("PowerupMenuButton");
    game->Wait(0.5);
    Shot("powerup_menu");
    Tap(fmt::format("PowerupSelectMenu/{}", static_cast<int>(kind)));
  }
  static round::PowerupSystem& bar() { return *Scene::Find<round::PowerupSystem>(); }
  static int Tally(Item item) { return round::GameEndRewards::Tally()[item]; }
  std::string Daubs() { return game->Text("StageDataGroup/Slider/Text"); }
};

TEST_F(Powerups, FourDaubsChargeTheBarAndAUseCoolsDownForThirtySeconds) {
  Begin({0, 0, 0, 2, 0, 0});
  Tap(kButton);
  EXPECT_EQ(Toast(), "Bonus Square is not available, need 4 more daubs!");
  DaubPlain(3);
  Tap(kButton);
  EXPECT_EQ(Toast(), "Bonus Square is not available, need 1 more daub!");
  Tap("PowerupPriceHolder");
  EXPECT_EQ(Toast(), "It costs 5 gem to use Bonus Square power-up");
  Tap("NextPowerup");
  EXPECT_EQ(Toast(), "Bonus Square Powerup is next!");
  game->Wait(3);
  Shot("powerup_charging");
  // Makes five daubs in all, yet the bar stops at 4/4.
  DaubPlain(2);
  EXPECT_EQ(Daubs(), "4/4 daubs");
  game->Wait(0.3);
  Shot("powerup_charged");

  // Taken before the tap, because the cooldown is measured from the use.
  const double used = Time::Now();
  // Two taps in a row must count as one use: 100 - 5 leaves 95 gems, and the stock goes from 2 to
  // 1. Reading the stored record shows that the payment is already saved.
  game->Tap(kButton);
  game->Tap(kButton);
  const auto stored = PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey));
  EXPECT_EQ(stored->Gems, 95);
  EXPECT_EQ(stored->PowerupCount[BONUS_SQUARE], 1);
  // A daub during the cooldown does not charge the bar; the one after it brings 1/4.
  DaubPlain(1);
  EXPECT_EQ(Daubs(), "0/4 daubs");
  game->Wait(10);
  Shot("powerup_cooling");
  WaitToSee("PowerupPriceHolder");
  EXPECT_NEAR(Time::Now() - used, 30, 0.2);
  DaubPlain(1);
  EXPECT_EQ(Daubs(), "1/4 daubs");
}

TEST_F(Powerups, WithoutStockOrGemsTheStoreOpensAndNothingIsPaid) {
  Begin({0, 0, 0, 0, 0, 0});
  // With no stock at all, the bar does not take the daub either.
  DaubPlain(1);
  EXPECT_EQ(Daubs(), "0/4 daubs");
  Shot("powerup_empty");
  Tap(kButton);
  EXPECT_EQ(Toast(), "You ran out of Powerups!");
  game->Wait(1);
  // Entry 2 of the page is the treasure chest, and the bought kind moves straight into the empty
  // bar.
  Tap("PowerupPage/Scroll View/2/Purchase");
  Tap("Confirmation/OK");
  Tap("Store/Panel/Close");
  EXPECT_EQ(bar().CurrentPowerupType, TREASURE_CHEST);

  DaubPlain(4);
  // Read from the record, so the test does not depend on how many the store sells at once.
  const int owned = player().PowerupCount[TREASURE_CHEST];
  // One gem short of the 5 that a chest costs. Neither this use nor the pick further down may
  // touch the gems or the stock.
  player().Gems = 4;
  Tap(kButton);
  EXPECT_EQ(Toast(), "Not enough gems to activate Powerup!");
  EXPECT_TRUE(game->Sees("GemPage"));
  game->Wait(1);
  Tap("Store/Panel/Close");
  Pick(AUTO_DAUB);
  EXPECT_TRUE(game->Sees("PowerupPage"));
  EXPECT_EQ(player().Gems, 4);
  EXPECT_EQ(player().PowerupCount.values(), (std::vector{0, 0, owned, 0, 0, 0}));
}

TEST_F(Powerups, ThePickMenuBuysOnceAndMakesThePickTheNextOne) {
  Begin({0, 0, 2, 2, 0, 0});
  Pick(INSTANT_BINGO);
  // The second tap on the menu follows at once and must not buy again: the pick costs 10 gems,
  // leaving 90, and one piece is in stock.
  game->Tap("PowerupSelectMenu/0");
  EXPECT_EQ(bar().NextPowerupType, INSTANT_BINGO);
  const auto stored = PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey));
  EXPECT_EQ(stored->Gems, 90);
  EXPECT_EQ(stored->PowerupCount[INSTANT_BINGO], 1);

  DaubPlain(4);
  Tap(kButton);
  // A pick made during the cooldown goes ahead of the earlier one: the candle is current once the
  // bar is back, and the instant bingo is still next.
  Pick(LUCKY_CANDLE);
  WaitToSee("PowerupPriceHolder", 31);
  EXPECT_EQ(bar().CurrentPowerupType, LUCKY_CANDLE);
  EXPECT_EQ(bar().NextPowerupType, INSTANT_BINGO);
}

TEST_F(Powerups, AnInstantBingoSquareWinsItsCard) {
  Charge(INSTANT_BINGO);
  CallAndDaub(UseToMark(&TicketNumber::InstantBingo));
  GiveUp();
  EXPECT_EQ(player().GetLevelBingos(0), 1);
  // The two tickets cost 100, and the bingo pays at least 100 back; the bound leaves room for
  // further rewards.
  EXPECT_GE(player().Coins, 5000 - 100 + 100);
  EXPECT_EQ(player().Gems, 90);
}

TEST_F(Powerups, ARandomDaubCountsOnceOnEachCardAndChargesNothing) {
  Charge(RANDOM_DAUB);
  UseToMark(&TicketNumber::IsStriked);
  // The square that the power-up daubs does not count towards the next charge.
  EXPECT_EQ(Daubs(), "0/4 daubs");
  GiveUp();
  // Four daubs by hand and one by the power-up on each of two cards, at 5 XP: 30.
  EXPECT_EQ(player().XP, (4 + 2) * 5);
}

TEST_F(Powerups, ATreasureChestPaysWhatItHolds) {
  Charge(TREASURE_CHEST);
  CallAndDaub(UseToMark(&TicketNumber::TreasureChest));
  // Taken before GiveUp ends the round and collects. What the chest holds varies, so the expected
  // balances are built from the tally.
  const int coins = Tally(Item::CHEST_OPEN_COINS), gems = Tally(Item::CHEST_OPEN_GEMS);
  EXPECT_GT(coins + gems + Tally(Item::CHEST_OPEN_POWERUP_ITEM), 0);
  GiveUp();
  EXPECT_EQ(player().Coins, 4900 + coins);
  EXPECT_EQ(player().Gems, 95 + gems);
  // Five daubs at 5 XP, the chest's own square among them, and 15 for opening it: 40.
  EXPECT_EQ(player().XP, 5 * 5 + 15);
}

TEST_F(Powerups, ABonusSquarePaysCoinsAndXp) {
  Charge(BONUS_SQUARE);
  CallAndDaub(UseToMark(&TicketNumber::BonusSquare));
  GiveUp();
  EXPECT_EQ(player().Coins, 4900 + core::GameConst::BONUS_SQUARE_REWARD_COIN);
  EXPECT_EQ(player().XP, 5 * 5 + 25);
}

TEST_F(Powerups, ALuckyCandleLightsMissedAndNewCallsForThirtySeconds) {
  using ::testing::IsSupersetOf;
  Charge(LUCKY_CANDLE);
  const int missed = PlainNumber();
  // Called before the use and left undaubed, so the candle has to light it afterwards; `fresh`
  // covers a call made while the candle burns.
  Call(missed);
  Tap(kButton);
  const int fresh = PlainNumber();
  Call(fresh);
  game->Wait(29);
  EXPECT_THAT(Marked(1, &TicketNumber::IsIlluminated), IsSupersetOf({missed, fresh}));
  Shot("powerup_candle");
  // Takes the time past 30 seconds. The old lights must be out, and the new call must not light
  // up.
  game->Wait(1.5);
  Call(PlainNumber());
  EXPECT_THAT(Marked(1, &TicketNumber::IsIlluminated), ::testing::IsEmpty());
}

TEST_F(Powerups, AutoDaubDaubsTheCallsOfThirtySeconds) {
  using ::testing::Contains;
  Charge(AUTO_DAUB);
  Tap(kButton);
  game->Wait(29);
  // Called about 29 seconds after the use, still inside the effect; `late` comes after more than
  // 30.
  const int inTime = PlainNumber();
  Call(inTime);
  game->Wait(1.5);
  const int late = PlainNumber();
  Call(late);
  EXPECT_THAT(Marked(1, &TicketNumber::IsStriked), Contains(inTime));
  EXPECT_THAT(Marked(1, &TicketNumber::IsStriked), ::testing::Not(Contains(late)));
  // The tally has to match the struck cells of both cards, so an automatic daub counts once for
  // each cell it strikes.
  EXPECT_EQ(Tally(Item::DAUBS), std::ssize(Marked(1, &TicketNumber::IsStriked)) +
                                    std::ssize(Marked(2, &TicketNumber::IsStriked)));
}

TEST_F(Powerups, PlatinumCardsAllStartWithTheSameSpecialSquares) {
  LaunchAsRegular();
  EnterCity();
  BuyTickets(4, "Platinum");
  // The number of chests is not fixed, so the first card sets the number that the others must
  // match.
  const auto chests = Marked(1, &TicketNumber::TreasureChest).size();
  EXPECT_GE(chests, 1u);
  for (int ticket = 1; ticket <= 4; ++ticket) {
    EXPECT_EQ(Marked(ticket, &TicketNumber::TreasureChest).size(), chests);
    EXPECT_EQ(Marked(ticket, &TicketNumber::PuzzleSquare).size(), 1u);
  }
}

TEST_F(Powerups, TheInventoryListsTheStockAndLeadsToTheStore) {
  LaunchAsRegular([](PlayerProfile& record) { record.PowerupCount = {0, 3, 0, 0, 1, 0}; });
  Tap("Topbar/Menu");
  game->Wait(1);
  Tap("Sidebar/Powerups");
  game->Wait(1);
  Shot("powerup_inventory");
  EXPECT_EQ(game->Text("Content/1/Title"), "Random Daub");
  EXPECT_EQ(game->Text("Content/1/AmountAvailable"), "You have 3");
  EXPECT_EQ(game->Text("Content/1/CostToUse"), "10");
  EXPECT_EQ(game->Text("Content/0/MAX_Amount"), "MAX 25");
  // A kind with no stock still has a way to the store, and taking it closes the inventory.
  Tap("Content/5/Store");
  game->Wait(1);
  EXPECT_TRUE(game->Sees("PowerupPage"));
  EXPECT_FALSE(game->Sees("PowerupInventory"));
}

}  // namespace
}  // namespace bingo::testing
