// The steps of a round, going only by what is on the screen.
#pragma once

#include <string>
#include <vector>

#include "bot/steps.h"

namespace bingo::bot {

// Tickets are numbered from 1, as on their tabs.
class RoundSteps : public virtual Steps {
 public:
  // From the map to the game scene.
  void EnterCity(int city = 0);
  void WaitForTicketPage();
  // From the ticket page to the start of play. `level` is "Bronze" to "Platinum"; `charm` is a kind to equip.
  void BuyTickets(int count, std::string_view level = {}, int charm = -1);
  // For a round that buys its own tickets.
  void WaitForPlay();
  bool Playing() { return game->Sees("BingoButton"); }

  // Waits for the next ball and answers its number; 0 when the round ends first.
  int NextBall();
  void ShowTicket(int ticket);
  // The numbers of the ticket on show, down column B first, with -1 in the centre.
  std::vector<int> NumbersOnShow();
  // Of a number on the ticket on show: "Ticket2/47".
  std::string Cell(int number);
  // Daubs the number on the ticket on show; false when it is not there to daub.
  bool Daub(int number);
  bool BingoBegs() { return Playing() && game->See("BingoButton").node.Get<bool>("begging"); }

  // Waits for a ball, daubs it on every ticket and, if `claim`, claims each line. False once play is over.
  bool PlayBall(bool claim = true);
  void PlayRound();
  // Collects every reward and gets past the remarks and the rating popup, up to the end screen's buttons.
  void CollectRewards();

  // The balls seen and the claims made since play started.
  std::vector<int> called;
  int claims = 0;

 protected:
  static std::string Tab(int ticket);
  int ShownTicket();
};

}  // namespace bingo::bot
