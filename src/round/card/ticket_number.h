// One cell of a card: its number, its daub, its special square and the power-ups' marks.
#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace bingo::round {

class Ticket;

class TicketNumber : public Component {
 public:
  void Init(Ticket& owner, int cellSuite, int cellPosition, int cellValue);

  // A tap, or the auto daub's; the random daub; and the card's verdict on either.
  void StrikeNumber();
  void StrikeWithPowerup();
  void StrikeResult(bool success);
  // Also true under a wrong daub.
  bool IsStriked() const { return striked; }

  // --- Special squares. Placing one takes the cell out of its ticket's UnmarkedNumbers. ---
  void SetPuzzleSquare();
  void SetBonusSquare();
  void SetTreasureChest();
  void SetInstantBingo();
  bool PuzzleSquare() const { return puzzleSquare; }
  bool BonusSquare() const { return bonusSquare; }
  bool TreasureChest() const { return treasureChest; }
  bool InstantBingo() const { return instantBingo; }

  // --- The cocktail's ring and the Lucky Candle's light ---
  void SetHighLight(bool show);
  void StartHighlightAnim();
  void Illuminate();
  void DisabelIlluminate();
  bool IsIlluminated() const { return isIlluminated; }

  // On a won card: dims the cell, or frames it and answers the frame's picture.
  void Dim();
  Node ShowWinAnimation();

  int suite = 0;
  int position = 0;  // The row, from the top.
  int value = 0;
  bool DoubleXP = false;

 private:
  // Few cells ever show most overlays, so each is made when it is first shown.
  Node Show(std::string_view overlay);
  void Hide(std::string_view overlay);
  void PlaceSquare(std::string_view overlay);
  Node OpenSquare(std::string_view overlay);
  void GoodDaub();
  void WrongDaub();
  void OpenTreasureChest();
  void UseInstantBingo();

  Ref<Ticket> ticket;
  bool striked = false;
  bool daubed = false;  // By a good daub, which is final.
  bool isIlluminated = false;
  bool puzzleSquare = false;
  bool bonusSquare = false;
  bool treasureChest = false;
  bool instantBingo = false;
};

}  // namespace bingo::round
