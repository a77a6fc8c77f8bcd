/*
 * Checks routines, delayed calls, animations and cues against stepped time. The fixture opens a
 * scene with one probe, and the tests start work on it, let time pass with Wait and compare
 * counters. The routines below write through pointers to a test's locals, so those must live as
 * long as the routine can run.
 */
#include <QCoreApplication>
#include <QEvent>

#include "platform/engine/probe.h"

namespace bingo::testing {
namespace {

class Timing : public ProbeTest {
 protected:
  Timing() {
    Open(Item("A"));
    probe = ProbeAt("A");
  }

  // Belongs to the scene opened last; a test that opens its own scene must fetch it again.
  Ref<Probe> probe;
};

// Counts the waits that have ended, not those begun, and runs until something stops it.
Routine Count(int* steps, bingo::Wait wait) {
  for (;; ++*steps) co_await wait;
}

// Leaves 1 in steps if it is stopped at the wait after the action, 2 if it runs to its end, and 0
// if the action throws.
Routine DoThenWait(int* steps, std::function<void()> action) {
  co_await NextFrame();
  action();
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

Routine Twice(int* steps, std::function<void()> action) {
  co_await DoThenWait(steps, action);
  co_await DoThenWait(steps, action);
}

TEST_F(Timing, TimeScaleZeroFreezesAllButRealTime) {
  const Node box = Open(Item("A", "NumberAnimation on x { from: 0; to: 100; duration: 4000 }")).Find("A");
  probe = ProbeAt("A");
  int game = 0, real = 0;
  probe->StartRoutine(Count(&game, Seconds(0.5)));
  probe->StartRoutine(Count(&real, RealSeconds(0.5)));
  probe->InvokeRepeating(&Probe::Tick, 0.5, 0.5);
  box.FadeTo(0, 4);
  // Three real seconds pass, two of them in game time. Half-second waits thus end 4 times in game
  // time and 6 times in real time, and the four-second fade and slide get halfway.
  for (const float scale : {1.0f, 0.0f, 1.0f}) {
    Time::SetScale(scale);
    Wait(1);
  }
  EXPECT_EQ(game, 4);
  EXPECT_EQ(probe->ticks, 4);
  EXPECT_EQ(real, 6);
  EXPECT_NEAR(box.Alpha(), 0.5, 0.01);
  EXPECT_NEAR(box.Get<float>("x"), 50, 1);
}

TEST_F(Timing, ARoutineThatEndsItselfRunsOnToItsNextWaitOnly) {
  // Destroy has to come last, as all the endings act on the same probe.
  const std::function<void()> endings[] = {
      [&] { probe->StopAllRoutines(); },
      [&] {
        // Being active again by the end of the call must not bring the routines back.
        probe->node().SetActive(false);
        probe->node().SetActive(true);
      },
      [&] { probe->node().Destroy(); },
  };
  for (const auto& ending : endings) {
    int steps = 0, bystander = 0;
    probe->StartRoutine(Twice(&steps, ending));
    probe->StartRoutine(Count(&bystander, NextFrame()));
    Wait(1);
    // The step right after the action still counts, but the wait that follows never returns.
    EXPECT_EQ(steps, 1);
    // It may have had its turn once in the frame of the ending, and none after that.
    EXPECT_LE(bystander, 1);
  }
}

TEST_F(Timing, AwaitedRoutinesRunInTurnAndWhatTheyThrowEndsTheWhole) {
  int steps = 0, failing = 0;
  probe->StartRoutine(Twice(&steps, [] {}));
  probe->StartRoutine(Twice(&failing, [] { throw std::runtime_error("oops"); }));
  Wait(1);
  EXPECT_EQ(steps, 4);
  // The first action throws before any step is counted, and the exception passes through Twice, so
  // its second half never starts. The whole chain makes one fault.
  EXPECT_EQ(failing, 0);
  expectedFaults = 1;
}

TEST_F(Timing, DelayedCallsOutlastDeactivationButNotCancellingOrDestruction) {
  probe->Invoke(&Probe::Tick, 1);
  probe->node().SetActive(false);
  Wait(0.95);
  EXPECT_TRUE(probe->IsInvoking(&Probe::Tick));
  Wait(0.05);
  EXPECT_EQ(probe->ticks, 1);

  // Both calls fall due at 0.5 seconds. This one was asked for first, so it cancels the repetition
  // before its first tick.
  probe->After(0.5, [&] { probe->CancelInvoke(&Probe::Tick); });
  probe->InvokeRepeating(&Probe::Tick, 0.5, 1);
  Wait(3);
  EXPECT_EQ(probe->ticks, 1);

  // Due at 1 second, but the node is gone at 0.5.
  probe->After(1, [] { ADD_FAILURE(); });
  probe->node().Destroy(0.5);
  Wait(2);
}

TEST_F(Timing, CuesArriveOnTimeAndHidingStopsTheClip) {
  const Node box = Open(Item("A", R"(Animator { id: animator
    Clip { name: "go"; PauseAnimation { duration: 500 } ScriptAction { script: animator.cue("Done") } } })"))
                       .Find("A");
  probe = ProbeAt("A");
  probe->OnCue(box, "Done", [&] { probe->Tick(); });
  box.Trigger("go");
  Wait(0.45);
  EXPECT_EQ(probe->ticks, 0);
  Wait(0.1);
  EXPECT_EQ(probe->ticks, 1);

  // Hidden in the same frame, the clip never gets to its cue half a second in.
  box.Trigger("go");
  box.SetActive(false);
  Wait(1);
  box.Trigger("go");
  Wait(1);
  EXPECT_EQ(probe->ticks, 1);
  box.SetActive(true);
  Wait(1);
  EXPECT_EQ(probe->ticks, 2) << "a clip asked for while hidden plays when shown";

  box.Trigger("unknown");
  expectedFaults = 1;
}

TEST_F(Timing, AStepDeliversWhatIsPostedAsTheRealLoopDoes) {
  struct Receiver : QObject {
    bool event(QEvent* event) override {
      // Adds 1 for a User event and 0 for any other kind.
      received += event->type() == QEvent::User;
      return QObject::event(event);
    }
    int received = 0;
  } receiver;
  // Models and views post such events; left undelivered they would pile up in Qt's queue for good.
  for (int i = 0; i < 3; ++i) QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  Wait();
  EXPECT_EQ(receiver.received, 3);
}

}  // namespace
}  // namespace bingo::testing
