#include "platform/qt/animation_clock.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/engine/clock.h"

namespace bingo::inline platform {

AnimationClock::AnimationClock() {
  install();
  endless_.setStartValue(0);
  endless_.setEndValue(0);
  endless_.setLoopCount(-1);
  endless_.start();
  QCoreApplication::sendPostedEvents();
}

AnimationClock::~AnimationClock() {
  endless_.stop();
  // Qt winds its timers down in two queued steps; the next run must find them stopped.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  uninstall();
}

qint64 AnimationClock::elapsed() const { return std::llround((Time::Now() - startedAt_) * 1000); }

void AnimationClock::start() {
  startedAt_ = Time::Now();
  QAnimationDriver::start();
}

}  // namespace bingo::inline platform
