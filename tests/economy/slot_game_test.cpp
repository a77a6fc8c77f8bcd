/*
 * Spins a slot machine made from its prefab and checks that the drawn deck, the reels, the prize
 * and the callbacks agree. The deck is fixed when Spin returns, and the animation then has to
 * arrive at it whatever the frame length. SpinToTheEnd carries out one whole spin for the tests
 * and compares the deck before and after. The symbol pool that lends out nodes is also tested by
 * itself.
 */
#include "economy/slots/slot_game.h"

#include <gmock/gmock.h>

#include "economy/components.h"
#include "economy/slots/slot_prizes.h"
#include "economy/slots/vorn_object_pool.h"
#include "support/engine_test.h"

namespace bingo::economy::Vorn {
namespace {

using ::testing::ElementsAre;

class SlotGameTest : public testing::EngineTest {
 protected:
  SlotGameTest() {
    RegisterComponents(registry);
    // The machine has had no frame yet, so a test can still replace its symbols, bets or lines
    // before its first Wait.
    slot = Open().Instantiate("economy/slots/Reels").GetComponent<SlotGame>();
  }

  // The result is drawn when the spin starts, and the reels and the prize keep to it. Answers how long the
  // spin took.
  double SpinToTheEnd(double frame = 1.0 / 60) {
    const double start = Time::Now();
    EXPECT_EQ(slot->Spin(), SlotReturnCode::Success);
    const std::vector<int> drawn = slot->Deck;
    EXPECT_EQ(drawn.size(), 9u);
    // No row gives -2, so a callback that never ran fails the comparison. The values are shared
    // with the callbacks because those stay registered and are called again by later spins, after
    // this function has returned.
    const auto prize = std::make_shared<int>(-2);
    slot->PrizeWinCallback.Add(slot.get(), [prize](int id) { *prize = id; });
    const auto ended = std::make_shared<bool>(false);
    slot->SpinEndCallback.Add(slot.get(), [ended] { *ended = true; });
    // At 60 frames a second this scale makes one frame cover the wanted time: 0.4 seconds needs a
    // scale of 24.
    Time::SetScale(static_cast<float>(frame * 60));
    while (!*ended && Time::Now() < start + 60) Wait();
    // The loop gives up after 60 seconds of game time, so a spin that never ends fails here
    // instead of hanging.
    EXPECT_TRUE(*ended);
    EXPECT_EQ(slot->Deck, drawn);
    // The deck holds three cells for each reel in turn, so 1, 4 and 7 are the middle cells that
    // make up the paying row.
    EXPECT_EQ(*prize, PrizeIdOf(drawn[1], drawn[4], drawn[7]));
    return Time::Now() - start;
  }

  void ExpectReelsToShowTheDeck() {
    for (int cell = 0; cell < 9; ++cell) {
      // Cell 5, for example, is Symbol2 of Reel1 and sits 128 above the middle.
      const Node symbol = slot->Find(fmt::format("Reel{}/Symbol{}", cell / 3, cell % 3));
      EXPECT_EQ(symbol.Picture(), slot->GetSymbol(slot->Deck[cell]).prfab) << cell;
      EXPECT_FLOAT_EQ(symbol.CanvasPosition().y - slot->node().CanvasPosition().y, 128 * (cell % 3 - 1));
    }
  }

  Ref<SlotGame> slot;
};

TEST_F(SlotGameTest, ReelsEndOnTheDeckAtAnyFrameRateAndReuseTheirSymbols) {
  Wait();
  for (const double frame : {1.0 / 144, 1.0 / 60, 1.0 / 20, 0.1, 0.4}) {
    for (const RNGType source :
         {RNGType::EngineRandom, RNGType::ClockSeededRandom, RNGType::MersenneTwister}) {
      slot->rngType = source;
      SpinToTheEnd(frame);
      ExpectReelsToShowTheDeck();
    }
  }
  // Fifteen spins have run by now. The bound holds only if symbols that leave the reels are used
  // again.
  EXPECT_LT(slot->node().Children().size(), 7u * 12);
  EXPECT_EQ(slot->Gold, SlotTable::BuiltIn().Gold) << "the engine's own balance must never run out";
}

TEST_F(SlotGameTest, ReelsReportFromLeftToRightThenThePrizeThenTheEnd) {
  Wait();
  std::vector<std::string> heard;
  slot->ReelStopCallback.Add(slot.get(), [&](int reel) {
    heard.push_back(std::to_string(reel));
    // A new spin is refused at each stop, even the last, because the prize and the end are still
    // to come.
    EXPECT_EQ(slot->Spin(), SlotReturnCode::InSpin);
  });
  slot->PrizeWinCallback.Add(slot.get(), [&](int) { heard.push_back("prize"); });
  slot->SpinEndCallback.Add(slot.get(), [&] { heard.push_back("end"); });
  SpinToTheEnd();
  EXPECT_THAT(heard, ElementsAre("0", "1", "2", "prize", "end"));
}

TEST_F(SlotGameTest, BetsAndLinesWrapRoundAndABetBeyondTheGoldIsRefused) {
  slot->BetTable = {1, 600};
  slot->Lines.resize(3);
  Wait();
  // With three lines, 4 wraps to 1, and with two bets, index 2 wraps to 0, so the total is 1 times
  // 1.
  slot->LineSet(4);
  slot->BetSet(2);
  EXPECT_EQ(slot->TotalBet(), 1);
  // Going below the range wraps to the top: three lines at the last bet of 600 make 1800.
  slot->LineSet(0);
  slot->BetSet(-1);
  EXPECT_EQ(slot->TotalBet(), 1800);
  SpinToTheEnd();
  // After the spin 200 is left, less than the 1800 needed, and the refusal takes nothing.
  EXPECT_EQ(slot->Spin(), SlotReturnCode::NoGold);
  EXPECT_EQ(slot->Gold, 200);
}

TEST_F(SlotGameTest, ScattersHoldTheLaterReelsAndAFullColumnWildCoversItsReel) {
  // Each reel has a single symbol with any weight, so the result is the same whatever is drawn:
  // symbol 0 on the outer reels and the full-column wild on the middle one.
  slot->Symbols = {{"Items/Slots/0", SymbolType::Normal, {1, 0, 1}},
                   {"Items/Slots/1", SymbolType::Wild, {0, 0, 0}},
                   {"Items/Slots/2", SymbolType::WildFC, {0, 1, 0}}};
  Wait();
  const double plain = SpinToTheEnd();
  slot->Symbols[0].type = SymbolType::Scatter;
  // Scatters on the first reel make the later reels turn longer, by more than 3 seconds in all.
  EXPECT_GT(SpinToTheEnd(), plain + 3);

  // The plain wild has no weight and is never drawn. It appears here because the column fills the
  // cells of its reel with it.
  EXPECT_EQ(slot->Find("Reel1/Symbol1").Picture(), "Items/Slots/1");
  EXPECT_EQ(slot->Find("Reel1/SymbolFC").CanvasPosition(), slot->Find("Reel1/Symbol1").CanvasPosition());
  EXPECT_EQ(slot->Find("Reel1").Children().size(), 5u) << "the first spin's column has gone";
}

TEST_F(SlotGameTest, ThePoolTakesBackItsOwnAndDestroysStrangers) {
  const auto pool = VornObjectPool::instance();
  pool->CreatePool("Items/Icons/coin", 1);
  const Node own = pool->Spawn("Items/Icons/coin");
  // No pool was created for this picture, yet Spawn still delivers a node. Unspawn later destroys
  // it, while the coin is kept.
  const Node stranger = pool->Spawn("Items/Icons/gem");
  pool->Unspawn(own);
  pool->Unspawn(stranger);
  Wait();
  EXPECT_FALSE(stranger);
  // The pool was made with one coin, and getting the same node back shows that it was kept for
  // reuse.
  EXPECT_EQ(pool->Spawn("Items/Icons/coin"), own);
}

}  // namespace
}  // namespace bingo::economy::Vorn
