/*
 * Draws the whole deck when a spin starts and then only plays it out. Spin fills Deck from the
 * weighted choices, Update lets the reels run, hands them their rows and stops them one at a time,
 * and CheckWin then reports the prize of the middle row. Awake has to load the table and find the
 * reels before Start builds the choices, the pools and the first symbols from them. InSpin and
 * ActiveReel together hold how far a spin has come.
 */
#include "economy/slots/slot_game.h"

#include <algorithm>

#include "economy/slots/slot_prizes.h"
#include "economy/slots/uisg_reel.h"
#include "economy/slots/vorn_object_pool.h"
#include "platform/engine/clock.h"

namespace bingo::economy::Vorn {
namespace {

constexpr float kFreeRunSeconds = 0.5f;
// Of each symbol; the pool grows in the rare spin that shows more.
constexpr int kPooledCopies = 6;

}  // namespace

void SlotGame::Awake() {
  static_cast<SlotTable&>(*this) = SlotTable::BuiltIn();
  // The names count up from Reel0 and the first gap ends the search: without a Reel3, a Reel4 is
  // not found.
  while (const Node strip = TryFind(fmt::format("Reel{}", Reels.size()))) {
    Reels.push_back(strip.GetComponent<UISGReel>());
  }
}

void SlotGame::Start() {
  CreateChoice();
  Markers = Marker::MakeAll(node(), Lines);
  LineSet(LineMin);
  BetSet(0);
  for (const Symbol& symbol : Symbols) VornObjectPool::instance()->CreatePool(symbol.prfab, kPooledCopies);
  for (const auto& reel : Reels) reel->SetSymbolRandom();
}

void SlotGame::CreateChoice() {
  choice.assign(Reels.size(), {});
  for (std::size_t reel = 0; reel < Reels.size(); ++reel) {
    for (int value = 0; value < std::ssize(Symbols); ++value) {
      // Throws when a symbol lists fewer weights than there are reels.
      choice[reel].Add(value, Symbols[value].frequency.at(reel));
    }
  }
}

void SlotGame::LineSet(int lines) {
  const int count = static_cast<int>(Lines.size());
  // With 5 lines and a LineMin of 1, asking for 6 gives 1 and asking for 0 gives 5.
  Line = lines > count ? LineMin : lines < LineMin ? count : lines;
  for (int i = 0; i < std::ssize(Markers); ++i) Markers[i].SetLit(i < Line);
}

void SlotGame::BetSet(int bet) {
  const int count = static_cast<int>(BetTable.size());
  Bet = bet >= count ? 0 : bet < 0 ? count - 1 : bet;
}

SlotReturnCode SlotGame::Spin() {
  if (InSpin) return SlotReturnCode::InSpin;
  if (TotalBet() > Gold) return SlotReturnCode::NoGold;
  gameResult = {0, Line, RealBet()};
  Gold -= TotalBet();
  Deck = GetDeck();
  for (const auto& reel : Reels) {
    reel->SymbolScaleReset();
    reel->Spin();
  }
  SpinAge = 0;
  ActiveReel = -1;
  InSpin = true;
  return SlotReturnCode::Success;
}

void SlotGame::Update() {
  if (!InSpin) return;
  if (ActiveReel == -1) {
    SpinAge += Time::Delta();
    if (SpinAge <= kFreeRunSeconds) return;
    ApplyResult();
  } else if (Reels[ActiveReel]->Completed()) {
    ReelStopCallback.Raise(ActiveReel);
  } else {
    return;
  }
  // From -1 the first pass orders reel 0 to stop; with three reels, the step to 3 falls through to
  // the end of the spin.
  if (++ActiveReel < std::ssize(Reels)) return Reels[ActiveReel]->Stop();
  // Cleared before the callbacks, so a listener that spins again is not refused as still spinning.
  InSpin = false;
  CheckWin();
  SpinEndCallback.Raise();
}

int SlotGame::PrizeId() const {
  // With three rows these are cells 1, 4 and 7. An empty Deck, as before the first spin, throws.
  const auto middle = [this](int reel) { return Deck.at(1 + reel * RowCount); };
  return PrizeIdOf(middle(0), middle(1), middle(2));
}

std::vector<int> SlotGame::GetDeck() {
  std::vector<int> deck;
  for (const VornChoice& weights : choice) {
    for (int row = 0; row < RowCount; ++row)
      deck.push_back(weights.Choice(dice_.Roll(rngType, weights.ValueTotal)));
  }
  return deck;
}

void SlotGame::ApplyResult() {
  int scatters = 0;
  int bonuses = 0;
  for (int x = 0; x < std::ssize(Reels); ++x) {
    const std::vector<int> values(Deck.begin() + x * RowCount, Deck.begin() + (x + 1) * RowCount);
    Reels[x]->ApplyResult(values);
    // With two of a kind showing, the later reels keep the player waiting.
    if (std::max(scatters, bonuses) > 1) Reels[x]->MinimumRotateDistance = MinimumRotateDistancePredict;
    // Counted after this reel's own check: scatters on reels 0 and 1 lengthen the run of reel 2,
    // not that of reel 1.
    for (const int value : values) {
      scatters += GetSymbol(value).type == SymbolType::Scatter;
      bonuses += GetSymbol(value).type == SymbolType::Bonus;
    }
  }
}

void SlotGame::CheckWin() {
  for (int cell = 0; cell < std::ssize(Deck); ++cell) {
    Log::Info("x: {}, y: {}, deck: {}", cell / RowCount, cell % RowCount, Deck[cell]);
  }
  const int prizeId = PrizeId();
  if (prizeId == kNoPrize) {
    Log::Info("No prize");
  } else {
    Log::Info("Win Symbol: {}", prizeId);
  }
  PrizeWinCallback.Raise(prizeId);
}

}  // namespace bingo::economy::Vorn
