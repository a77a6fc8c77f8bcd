/*
 * Splits each column's fifteen numbers into three pools that do not overlap: keys, blocked and
 * free. Draw first checks that the pools can serve the whole set of templates, and CreateTicket
 * relies on that check when it picks. CreateTicket uses up a key each time but leaves the other
 * pools as they are, so it may run only once for each drawn template.
 */
#include "room/deal/number_pools.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace bingo::room {
namespace {

std::vector<int> NumbersOf(int suite) {
  std::vector<int> numbers(kNumbersPerSuite);
  std::iota(numbers.begin(), numbers.end(), LowestNumber(suite));
  return numbers;
}

int TakeRandom(std::vector<int>& from) {
  const auto pick = from.begin() + Random::Range(0, static_cast<int>(from.size()));
  const int number = *pick;
  from.erase(pick);
  return number;
}

std::vector<int> TakeRandom(std::vector<int>& from, int count) {
  std::vector<int> taken(count);
  for (int& number : taken) number = TakeRandom(from);
  return taken;
}

// A random entry that the column does not hold yet; the pool must have one.
int PickNew(const std::vector<int>& pool, const Column& column) {
  // Draws until a number is new to the column. Unfilled rows hold 0, which no pool contains, and
  // DrawColumn has made sure that enough numbers exist for the loop to end.
  for (;;) {
    const int number = pool[Random::Range(0, static_cast<int>(pool.size()))];
    if (std::find(column.begin(), column.end(), number) == column.end()) return number;
  }
}

std::vector<int> Joined(const PerSuite<std::vector<int>>& pools) {
  std::vector<int> all;
  all.reserve(OfflineConstants::BINGO_MAX);
  for (const std::vector<int>& pool : pools) all.insert(all.end(), pool.begin(), pool.end());
  return all;
}

}  // namespace

std::optional<NumberPools> NumberPools::Draw(const std::vector<TicketTemplate>& templates) {
  NumberPools pools;
  for (int suite = 0; suite < OfflineConstants::COL; ++suite) {
    if (!pools.DrawColumn(templates, suite)) return std::nullopt;
  }
  return pools;
}

bool NumberPools::DrawColumn(const std::vector<TicketTemplate>& templates, int suite) {
  int keys = 0;
  int blocked = 0;
  int freeNeeded = 0;
  for (const TicketTemplate& plan : templates) {
    const int key = SuiteOfCell(plan.KeyIndex) == suite;
    keys += key;
    blocked += plan.CountBlocked[suite];
    // Free numbers are shared, so only the neediest ticket counts, while keys and blocked numbers
    // add up over the tickets. Two keys, four blocked and a ticket that needs four free make 10 of
    // 15, which fits.
    freeNeeded = std::max(freeNeeded, OfflineConstants::ROW - key - plan.CountBlocked[suite]);
  }
  if (keys + blocked > kNumbersPerSuite) {
    Log::Info("Woow");
    Log::Info("Suite value{}", suite);
  }
  if (keys + blocked + freeNeeded > kNumbersPerSuite) return false;

  FreeNumbers[suite] = NumbersOf(suite);
  // Keys and blocked numbers leave the free pool here, and what remains is free. This keeps a key
  // from being called as another ticket's ordinary number.
  KeyNumbers[suite] = TakeRandom(FreeNumbers[suite], keys);
  BlockedNumbers[suite] = TakeRandom(FreeNumbers[suite], blocked);
  return true;
}

Ticket NumberPools::CreateTicket(const TicketTemplate& plan, bool winningTicket) {
  Ticket ticket;
  ticket.ticketTemplate = plan;
  ticket.WinningTicket = winningTicket;

  PerSuite<Column> columns{};
  for (int suite = 0; suite < OfflineConstants::COL; ++suite) {
    Column& column = columns[suite];
    for (int row = 0; row < OfflineConstants::ROW; ++row) {
      switch (plan.BingoSpaceList[CellIndex(suite, row)]) {
        case BingoSpace::FreeSpace:
          column[row] = PickNew(FreeNumbers[suite], column);
          break;
        case BingoSpace::WinningSpace:
          column[row] = ticket.WinningNumbers.emplace_back(PickNew(FreeNumbers[suite], column));
          break;
        case BingoSpace::BlockedSpace:
          column[row] = ticket.BlockingNumbers.emplace_back(PickNew(BlockedNumbers[suite], column));
          break;
        case BingoSpace::WinningKey:
          // Taken out of the pool, so no two tickets wait for the same key.
          column[row] = ticket.KeyWinningValue = TakeRandom(KeyNumbers[suite]);
          break;
      }
    }
  }
  // The loop has put a number in the centre as well; it is replaced before initTicket gets the
  // columns.
  columns[OfflineConstants::SUITE_N][kCentreRow] = kFreeCentre;
  ticket.initTicket(columns);
  return ticket;
}

std::vector<int> NumberPools::AllFree() const { return Joined(FreeNumbers); }

std::vector<int> NumberPools::AllBlocked() const { return Joined(BlockedNumbers); }

// Each column takes its five numbers from a fresh list, so none repeats on the ticket.
Ticket getBingoTicket() {
  PerSuite<Column> columns{};
  for (int suite = 0; suite < OfflineConstants::COL; ++suite) {
    std::vector<int> numbers = NumbersOf(suite);
    for (int& number : columns[suite]) number = TakeRandom(numbers);
  }
  columns[OfflineConstants::SUITE_N][kCentreRow] = kFreeCentre;
  Ticket ticket;
  ticket.initTicket(columns);
  return ticket;
}

}  // namespace bingo::room
