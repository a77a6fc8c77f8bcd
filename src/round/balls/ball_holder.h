// The row of the last four balls, the newest largest.
#pragma once

#include <deque>
#include <string_view>

#include "platform/engine/component.h"

namespace bingo::round {

class Ball;

class BallHolder : public Component {
 public:
  void NextBall(int suite, int value);
  void ShowBallCount(std::string_view label);
  void Enter();
  // Empties the row and deactivates it.
  void Reset();

 private:
  void RemovelastBall();

  std::deque<Ref<Ball>> allBalls;  // Oldest first.
};

}  // namespace bingo::round
