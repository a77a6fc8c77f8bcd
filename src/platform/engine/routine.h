// Timed routines: coroutines that a component starts and the frame loop resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace bingo::inline platform {

// What a routine is waiting for.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };
  Kind kind;
  double seconds;
};

// Each lasts at least until the next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
// The end of this frame, or of the next one when asked there.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// Where a started routine stands; shared by the routines it awaits.
struct RoutineCursor {
  std::coroutine_handle<> next;
  Wait wait = NextFrame();
};

// Does nothing until given to Component::StartRoutine or awaited by another routine.
// Take arguments by value: references dangle after the first wait, and so do a lambda's captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    };
    struct Pause : std::suspend_always {
      void await_suspend(Handle self) { self.promise().cursor->next = self; }
    };
    struct Call : std::suspend_always {
      Handle inner;
      Handle await_suspend(Handle self) {
        inner.promise().cursor = self.promise().cursor;
        inner.promise().caller = self;
        return inner;
      }
      void await_resume() {
        if (inner.promise().error) std::rethrow_exception(inner.promise().error);
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait wait) {
      cursor->wait = wait;
      return {};
    }
    Call await_transform(const Routine& inner) { return {{}, inner.handle_}; }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace bingo::inline platform
