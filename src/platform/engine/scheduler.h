// Resumes the components' routines and makes their delayed calls. The engine's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"

namespace bingo::inline platform {

class Scheduler {
 public:
  int Start(Component& owner, Routine routine);
  void Stop(const Component& owner, int id);
  void StopAll(const Component& owner);

  // An interval above 0 repeats. `method` names the call; without one, `action` is what runs.
  void Schedule(Component& owner, Component::Method method, std::function<void()> action, double delay,
                double interval);
  bool IsScheduled(const Component& owner, Component::Method method) const;
  // A null method cancels all.
  void Cancel(const Component& owner, Component::Method method);

  void Forget(const Component& owner);

  void RunCalls();
  void RunRoutines();
  void RunEndOfFrame();
  // Frees what has ended. Stopping only marks, since a routine may stop itself.
  void Sweep();

 private:
  struct Task {
    int id;
    const Component* owner;
    Routine routine;
    RoutineCursor cursor;
    double due = 0;
    std::int64_t waitingSince = 0;
    bool ended = false;
  };
  struct DelayedCall {
    Component* owner;
    Component::Method method;
    std::function<void()> action;
    double due;
    double interval;
    bool ended = false;
  };

  static void Resume(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
  int lastId_ = 0;
};

}  // namespace bingo::inline platform
