// The reel engine: it draws a result, stops the reels on it from left to right and reports the win.
#pragma once

#include <vector>

#include "economy/slots/marker.h"
#include "economy/slots/slot_table.h"
#include "economy/slots/vorn_choice.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::economy::Vorn {

class UISGReel;

enum class SlotReturnCode { Success, InSpin, NoGold };
using IntEvent = Event<int>;

struct GameResult {
  float GameWin = 0;
  int Line = 0;
  float RealBet = 0;
};

// Its reels are the strips "Reel0", "Reel1"... Its table may be changed until its first frame.
class SlotGame : public Component, public SlotTable {
 public:
  // A spin that starts has its result drawn already: Deck and PrizeId() hold it.
  SlotReturnCode Spin();
  // Of the last drawn deck; kNoPrize for none.
  int PrizeId() const;
  // Both wrap round at the ends of their range.
  void LineSet(int lines);
  void BetSet(int bet);
  float RealBet() const { return BetTable.at(Bet); }
  float TotalBet() const { return RealBet() * static_cast<float>(Line); }

  // In this order: each reel's index, the prize id, the end.
  IntEvent ReelStopCallback;
  IntEvent PrizeWinCallback;
  Event<> SpinEndCallback;

  int Line = 0;
  int Bet = 0;
  // Reel x, row y from the bottom, at y + x * RowCount.
  std::vector<int> Deck;
  GameResult gameResult;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CreateChoice();
  std::vector<int> GetDeck();
  void ApplyResult();
  void CheckWin();

  std::vector<Ref<UISGReel>> Reels;
  std::vector<VornChoice> choice;
  std::vector<Marker> Markers;
  SlotDice dice_;
  bool InSpin = false;
  float SpinAge = 0;
  // The reel being stopped; -1 until the result is drawn.
  int ActiveReel = -1;
};

}  // namespace bingo::economy::Vorn
