// One bingo card on the screen: its cells, its shadow card, its one claim and the verdict.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "room/tickets/bingo_success_type.h"
#include "room/tickets/card_cells.h"
#include "round/card/ticket_item.h"
#include "round/card/win_animation.h"

namespace bingo::round {

class Player;
class TicketNumber;

// A ticket as the room deals it, with the room's plan for it.
struct DealtTicket {
  room::PerSuite<room::Column> columns{};
  bool winningTicket = false;
  int keyValue = 0;
  std::vector<int> winningNumbers;
  std::vector<int> blockingNumbers;
};

class Ticket : public Component {
 public:
  void InitTicket(int level, int ticketId, const DealtTicket& dealt, int totalTickets);
  // Null when the number is not in that column.
  Ref<TicketNumber> GetTicketNumber(int suite, int number) const;

  // Whether it is the ticket on show.
  bool isActive() const { return shown; }
  void SetShown(bool show);
  bool HasShadowCard() const { return shadowCardIndex >= 0; }
  void EnableShadowCard();

  // A daub goes to the seat, and the seat's verdict comes back.
  void StrikeNumber(TicketNumber& tcktNum, bool byPowerup);
  void StrikeResult(bool success, TicketNumber& tcktNum);
  void RemoveFromUnmarked(TicketNumber& tcktNum);

  void FlashBingo();
  void BingoClicked();
  void InstantBingoClicked();
  void BingoResult(bool success, room::BingoSuccessType successType);

  // The Lucky Candle; both cover the called cells of all the seat's tickets.
  void OnIlluminateEnable();
  void OnIlluminateDisable();

  // Numbered cells with no good daub and no special square, down column B first.
  std::vector<Ref<TicketNumber>> UnmarkedNumbers;
  bool winningTicket = false;
  int KeyValue = 0;
  std::vector<int> WinningNumbers;
  std::vector<int> BlockingNumbers;
  bool isFlashing = false;  // It shows a line.
  bool isClaimed = false;   // Its claim has been sent.
  bool Crossed = false;     // Its claim has been answered: it is out of play.

 private:
  void DrawShadowCard();
  void CreditShadowCard();
  void MarkClaimed();
  void UpdateWinList(room::BingoSuccessType successType);
  Routine PlayWinAnimation();

  Ref<Player> player;
  TicketItem skin;
  int index = 0;
  int shadowCardIndex = -1;
  bool shown = false;
  std::vector<Ref<TicketNumber>> cells;  // By room::CellIndex.
  std::vector<int> daubedCells;
  std::vector<Node> letters;
  std::vector<Node> winList;  // The "WinAnimation" of each winning cell.
  room::BingoSuccessType bingoSuccessType = room::BingoSuccessType::None;
  WinAnimation winAnimation;
};

}  // namespace bingo::round
