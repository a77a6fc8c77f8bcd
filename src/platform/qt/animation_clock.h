// Drives QML animations and timers by game time instead of the wall clock.
#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace bingo::inline platform {

class AnimationClock : public QAnimationDriver {
 public:
  AnimationClock();
  ~AnimationClock() override;

  qint64 elapsed() const override;

 protected:
  void start() override;

 private:
  double startedAt_ = 0;
  // Qt stops a driver while only pauses remain, and times those by the wall clock. This keeps it going.
  QVariantAnimation endless_;
};

}  // namespace bingo::inline platform
