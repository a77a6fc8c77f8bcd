/*
 * Builds the calling order in stretches. The numbers that a stretch must contain go in first,
 * shuffled free numbers top it up to a given ball, and it is then shuffled by itself. Numbers move
 * within a stretch and never across its ends, so the order of the calls in GenerateBingoStream
 * decides when a ticket can win.
 */
#include "room/deal/ball_stream.h"

#include <span>

#include "platform/engine/log.h"
#include "room/deal/shuffle_helper.h"

namespace bingo::room {
namespace {

// Lays the stream stretch by stretch, and never a number twice.
class StreamBuilder {
 public:
  explicit StreamBuilder(const std::vector<int>& filler) : filler_(filler) {
    balls_.reserve(OfflineConstants::BINGO_MAX);
  }

  void Add(int number) {
    if (!std::exchange(laid_[number], true)) balls_.push_back(number);
  }
  void Add(const std::vector<int>& numbers) {
    for (const int number : numbers) Add(number);
  }
  // `ball` counts from the start of the stream, not of the stretch; a filler already laid is
  // skipped without counting.
  void FillTo(int ball) {
    while (static_cast<int>(balls_.size()) < ball && nextFiller_ < filler_.size())
      Add(filler_[nextFiller_++]);
  }
  // Shuffles what was laid since the last stretch ended.
  void EndStretch() {
    std::span stretch = std::span(balls_).subspan(stretchStart_);
    ShuffleHelper::Shuffle(stretch);
    stretchStart_ = balls_.size();
  }
  std::vector<int> Take() { return std::move(balls_); }

 private:
  const std::vector<int>& filler_;
  std::size_t nextFiller_ = 0;
  std::vector<int> balls_;
  std::size_t stretchStart_ = 0;
  bool laid_[OfflineConstants::BINGO_MAX + 1] = {};
};

}  // namespace

std::vector<int> GenerateBingoStream(const std::vector<Ticket>& tickets, const DealPlan& plan,
                                     std::vector<int> freeNumbers, std::vector<int> blockedNumbers) {
  ShuffleHelper::Shuffle(freeNumbers);
  Log::Info("FreeNumbers Count = {}", freeNumbers.size());
  StreamBuilder stream(freeNumbers);

  int lastKey = 0;
  for (const Ticket& ticket : tickets) {
    if (!ticket.WinningTicket) continue;
    stream.Add(ticket.WinningNumbers);
    if (ticket.LastWinningTicket) {
      lastKey = ticket.KeyWinningValue;
    } else {
      stream.Add(ticket.KeyWinningValue);
    }
  }
  if (lastKey != 0) {
    // With the last win planned for ball 10, nine balls are laid and shuffled here and the key
    // becomes the tenth.
    stream.FillTo(plan.lastWinningPosition - 1);
    stream.EndStretch();
    stream.Add(lastKey);
    // A stretch of one: the shuffle changes nothing, but the next one can no longer move the key.
    stream.EndStretch();
  }

  // A loser's key is in none of the lists that the deal passes in, so its line stays one short to
  // the end.
  for (const Ticket& ticket : tickets) {
    if (!ticket.WinningTicket) stream.Add(ticket.WinningNumbers);
  }
  stream.FillTo(plan.GameOverIndex);
  stream.EndStretch();

  stream.FillTo(OfflineConstants::BINGO_MAX);
  ShuffleHelper::Shuffle(blockedNumbers);
  stream.Add(blockedNumbers);
  return stream.Take();
}

}  // namespace bingo::room
