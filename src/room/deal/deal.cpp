/*
 * Turns a plan into tickets and a ball order by drawing and checking. An attempt draws templates,
 * then the number pools to serve them, fills and shuffles the tickets and orders the balls. If the
 * numbers do not suffice, the attempt gives nothing and MakeDeal starts again with new templates.
 */
#include "room/deal/deal.h"

#include <optional>
#include <stdexcept>

#include "room/deal/ball_stream.h"
#include "room/deal/number_pools.h"
#include "room/deal/shuffle_helper.h"

namespace bingo::room {
namespace {

// Most draws serve even the hardest real plan; the limit only stops an impossible one.
constexpr int kMaxDraws = 1000;

std::optional<Deal> TryDeal(const DealPlan& plan) {
  std::vector<TicketTemplate> templates(plan.numberOfTickets);
  for (TicketTemplate& drawn : templates) drawn = GetRandomTemplate(plan.cornersOnly);

  std::optional<NumberPools> pools = NumberPools::Draw(templates);
  if (!pools) return std::nullopt;
  std::vector<int> freeNumbers = pools->AllFree();
  // Free numbers and winners' keys must reach the game-over ball: for ball 48 with two winners, 46
  // free numbers are enough and 45 are not.
  if (static_cast<int>(freeNumbers.size()) + plan.numberOfWinningTickets < plan.GameOverIndex) {
    return std::nullopt;
  }

  Deal deal;
  deal.tickets.reserve(templates.size());
  for (int index = 0; index < plan.numberOfTickets; ++index) {
    Ticket& ticket =
        deal.tickets.emplace_back(pools->CreateTicket(templates[index], index < plan.numberOfWinningTickets));
    // Marked before the shuffle, so the flag moves with its ticket and just one of the winners
    // completes last.
    ticket.LastWinningTicket = ticket.WinningTicket && index == 0;
  }
  ShuffleHelper::Shuffle(deal.tickets);
  deal.stream = GenerateBingoStream(deal.tickets, plan, std::move(freeNumbers), pools->AllBlocked());
  return deal;
}

}  // namespace

Deal MakeDeal(const DealPlan& plan) {
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    if (std::optional<Deal> deal = TryDeal(plan)) return std::move(*deal);
  }
  throw std::invalid_argument("no tickets fit the planned round");
}

}  // namespace bingo::room
