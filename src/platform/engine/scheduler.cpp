/*
 * Drives routines and delayed calls, each belonging to a component. Stopping or cancelling only
 * marks an entry as ended; Sweep is what removes it, so an entry can end itself or others while a
 * pass is running. Routines waiting for time and those waiting for the end of the frame are
 * resumed by separate passes.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace bingo::inline platform {
namespace {

// Sixty steps of 1/60 s must make a second.
constexpr double kTolerance = 1e-6;

double NowFor(Wait::Kind kind) { return kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow(); }

}  // namespace

int Scheduler::Start(Component& owner, Routine routine) {
  Task& task = *tasks_.emplace_back(new Task{++lastId_, &owner, std::move(routine), {}});
  task.cursor.next = task.routine.handle_;
  // The cursor must be linked before the first resume, since each wait is written through it. That
  // resume happens here, so the routine runs to its first wait before Start returns.
  task.routine.handle_.promise().cursor = &task.cursor;
  Resume(task);
  return task.id;
}

void Scheduler::Resume(Task& task) {
  // Resumes the innermost awaited routine, which may not be the task's own.
  task.cursor.next.resume();
  task.due = NowFor(task.cursor.wait.kind) + task.cursor.wait.seconds;
  // Keeps RunRoutines from resuming the task again in this same frame, even for a wait of 0
  // seconds.
  task.waitingSince = Time::Frame();
  if (!task.routine.handle_.done()) return;
  task.ended = true;
  if (const auto error = task.routine.handle_.promise().error) {
    Contain("a routine", [&] { std::rethrow_exception(error); });
  }
}

void Scheduler::Stop(const Component& owner, int id) {
  for (const auto& task : tasks_) task->ended |= task->owner == &owner && task->id == id;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) task->ended |= task->owner == &owner;
}

void Scheduler::Schedule(Component& owner, Component::Method method, std::function<void()> action,
                         double delay, double interval) {
  calls_.emplace_back(new DelayedCall{&owner, method, std::move(action), Time::Now() + delay, interval});
}

bool Scheduler::IsScheduled(const Component& owner, Component::Method method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& call) {
    return !call->ended && call->owner == &owner && call->method == method;
  });
}

void Scheduler::Cancel(const Component& owner, Component::Method method) {
  // A null method matches all of the owner's calls.
  for (const auto& call : calls_) call->ended |= call->owner == &owner && (!method || call->method == method);
}

void Scheduler::Forget(const Component& owner) {
  StopAll(owner);
  Cancel(owner, nullptr);
}

void Scheduler::RunCalls() {
  // Collected first, because a call may schedule more and so change calls_ during the loop.
  std::vector<DelayedCall*> due;
  for (const auto& call : calls_) {
    if (!call->ended && call->due <= Time::Now() + kTolerance) due.push_back(call.get());
  }
  // Stable, so calls due at the same moment run in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->due < b->due; });
  for (DelayedCall* call : due) {
    // An earlier call in this pass may have cancelled it.
    if (call->ended) continue;
    call->ended = call->interval <= 0;
    // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with
    // interval 0.5 and run at 2.1, it is next due at 2.5.
    call->due += call->interval;
    Contain("a delayed call", [call] { call->method ? (call->owner->*call->method)() : call->action(); });
  }
}

void Scheduler::RunRoutines() {
  // The count is fixed beforehand, so routines started during the pass are not visited in it.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    const Wait::Kind kind = task.cursor.wait.kind;
    if (task.ended || kind == Wait::Kind::EndOfFrame || task.waitingSince == Time::Frame()) continue;
    if (task.due <= NowFor(kind) + kTolerance) Resume(task);
  }
}

void Scheduler::RunEndOfFrame() {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.ended && task.cursor.wait.kind == Wait::Kind::EndOfFrame) Resume(task);
  }
}

void Scheduler::Sweep() {
  // Erasing a task destroys its coroutine, so this must not run while a pass is under way.
  std::erase_if(tasks_, [](const auto& task) { return task->ended; });
  std::erase_if(calls_, [](const auto& call) { return call->ended; });
}

}  // namespace bingo::inline platform
