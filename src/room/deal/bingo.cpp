/*
 * Stores the dealt ball order and a schedule of claims, and tells a called ball by its place in
 * that order.
 */
#include "room/deal/bingo.h"

#include <algorithm>

#include "platform/engine/random.h"
#include "room/deal/deal.h"

namespace bingo::room {

std::vector<Ticket> Bingo::GenerateBingoTickets(const DealPlan& plan) {
  Deal deal = MakeDeal(plan);
  bingoStream = std::move(deal.stream);
  return std::move(deal.tickets);
}

void Bingo::CreateBingosForBot(int endPosition, int numberOfBingos) {
  BingosForBot = {};
  for (int claim = 1; claim < numberOfBingos; ++claim) {
    ++BingosForBot.at(Random::Range(OfflineConstants::ROUND_BOTS_CAN_CLAIM_BINGO, endPosition));
  }
  // Fixes one claim on the last ball: with 15 bingos and ball 15, fourteen claims fall at random
  // on entries 4 to 14 and this one on entry 14.
  ++BingosForBot.at(endPosition - 1);
}

// A number that is not in the stream is found at its end and so is never out.
bool Bingo::isBallOut(int num) const {
  return std::find(bingoStream.begin(), bingoStream.end(), num) - bingoStream.begin() <
         std::min(ballCount, static_cast<int>(bingoStream.size()));
}

}  // namespace bingo::room
