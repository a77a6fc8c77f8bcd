// The room's generator: it holds the planned round and hands it out one ball at a time.
#pragma once

#include <array>
#include <vector>

#include "room/deal/deal_plan.h"
#include "room/tickets/ticket.h"

namespace bingo::room {

class Bingo {
 public:
  // Deals the tickets and replaces the ball stream. The balls called so far still count.
  std::vector<Ticket> GenerateBingoTickets(const DealPlan& plan);
  // Spreads the simulated players' claims over the balls from the fifth on, the last on `endPosition`.
  void CreateBingosForBot(int endPosition, int numberOfBingos);

  bool hasNextNumber() const { return ballCount < static_cast<int>(bingoStream.size()); }
  int getNextNumber() { return bingoStream.at(ballCount++); }
  // The claims that come with the next ball of the schedule.
  int getBingosForBot() { return BingosForBot.at(botBingoIndex++); }
  int getBallCount() const { return ballCount; }
  bool isBallOut(int num) const;

 private:
  std::vector<int> bingoStream;
  int ballCount = 0;
  std::array<int, OfflineConstants::BINGO_MAX> BingosForBot{};
  int botBingoIndex = 0;
};

}  // namespace bingo::room
