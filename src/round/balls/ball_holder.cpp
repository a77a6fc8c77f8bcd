/*
 * Keeps the row of called balls moving. Each new ball pushes the older ones along, shrinks the
 * previous newest and puts out its lights, then joins at the back of the queue. Once the row is
 * too long, the front ball fades and is destroyed a moment later.
 */
#include "round/balls/ball_holder.h"

#include "round/balls/ball.h"

namespace bingo::round {
namespace {

constexpr std::size_t kBallsShown = 4;
constexpr float kRollSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.3f;

}  // namespace

void BallHolder::NextBall(int suite, int value) {
  for (const Ref<Ball>& ball : allBalls) {
    const Node& older = ball->node();
    // The new ball is not in the queue yet, so back() is still the previous newest. It is larger
    // than the rest and has to move further, 1.5 widths against 1.1.
    const bool wasNewest = ball == allBalls.back();
    older.MoveBy({older.Size().x * (wasNewest ? 1.5f : 1.1f), 0}, kRollSeconds);
    if (wasNewest) older.ScaleBy(-0.7f, kRollSeconds);
    ball->HideImageAnimation();
  }

  const Node newest = node().Instantiate("round/balls/Ball");
  allBalls.push_back(newest.GetComponent<Ball>());
  // The roll time is passed as the delay, so the lights start when the movement ends.
  allBalls.back()->Appear(suite, value, kRollSeconds);
  newest.ScaleBy(0.8f, kRollSeconds, Ease::OutBack);
  if (allBalls.size() <= kBallsShown) return;
  // The fade takes 0.15 seconds and the removal comes at 0.3, so the ball is invisible before it
  // is destroyed.
  allBalls.front()->node().FadeTo(0, kLeaveSeconds / 2);
  Invoke(&BallHolder::RemovelastBall, kLeaveSeconds);
}

void BallHolder::RemovelastBall() {
  // A reset can empty the row while a delayed removal is still waiting.
  if (allBalls.empty()) return;
  allBalls.front()->node().Destroy();
  allBalls.pop_front();
}

void BallHolder::ShowBallCount(std::string_view label) { Find("BallCount").SetText(label); }

void BallHolder::Enter() {
  Find("RunningStats").SetActive(false);
  node().SetActive(true);
  node().Trigger("enter");
}

void BallHolder::Reset() {
  while (!allBalls.empty()) RemovelastBall();
  node().SetActive(false);
}

}  // namespace bingo::round
