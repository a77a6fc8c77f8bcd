// The player's seat: it holds the tickets, judges each daub and passes daubs and claims to the room.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "room/tickets/bingo_success_type.h"

namespace bingo::round {

class GameController;
class PlayerTicketController;
class Ticket;
class TicketNumber;
struct DealtTicket;

// A ticket's id is its place in Tickets.
class Player : public Component {
 public:
  void OnCardLevelSelect(int level);
  void OnTicketRequest(int count);
  void AddTicket(const DealtTicket& dealt, int totalTickets);

  // A copy, because a daub can end the round and empty the seat under whoever walks the list.
  std::vector<Ref<Ticket>> Tickets() const { return tickets; }
  int GetTicketCount() const { return static_cast<int>(tickets.size()); }
  // Every ticket has had its claim answered.
  bool AllCrossed() const;

  void StrikeNumber(int ticketId, TicketNumber& tcktNum, bool byPowerup);
  void FlashTicket(int ticketId);
  void CallBingoOnCurrentTicket();
  void BingoCheck(int ticketId);
  void InstantBingoClicked(int ticketId);
  void BingoResult(bool success, int ticketId, room::BingoSuccessType successType);

  void SetPlaying(bool enable);
  bool IsPlaying() const { return playing; }
  void Reset();

  // The cells whose number has been called; the power-up bar adds to it.
  std::vector<Ref<TicketNumber>> CalledNumberList;
  Node ticketHolder;
  Ref<PlayerTicketController> ticketController;

 protected:
  void Awake() override;

 private:
  Ticket* TicketAt(int ticketId) const;
  bool WasCalled(TicketNumber& cell) const;
  void OnNumberCalled(int suite, int number);
  void CheckforIdle();
  void ChangeTicket();

  Ref<GameController> gameController;
  std::vector<Ref<Ticket>> tickets;
  std::vector<int> calledNumbers;
  bool playing = false;
  int lastStrikeCount = 0;  // Calls since the last good daub.
  int cardLevel = 1;
};

}  // namespace bingo::round
