// State that lasts for one run of the game, so that a process can hold several runs in turn.
#pragma once

#include <functional>
#include <utility>

namespace bingo::inline platform {

// Calls `reset` at the end of every run, for as long as the hook exists.
class RunEndHook {
 public:
  explicit RunEndHook(std::function<void()> reset);
  ~RunEndHook();
  RunEndHook(const RunEndHook&) = delete;
  RunEndHook& operator=(const RunEndHook&) = delete;

 private:
  friend void ResetRunState();
  std::function<void()> reset_;
};

void ResetRunState();

// A static that goes back to `T{}` when the run ends:
//   static inline RunLocal<bool> InstantGame;
//   static inline RunLocal<std::shared_ptr<PlayerProfile>> Instance;
template <class T>
class RunLocal {
 public:
  RunLocal& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& get() { return value_; }

  // Pointer-like values are seen through.
  decltype(auto) operator->() {
    if constexpr (requires { *value_; }) {
      return (value_);
    } else {
      return &value_;
    }
  }
  auto& operator*() {
    if constexpr (requires { *value_; }) {
      return *value_;
    } else {
      return value_;
    }
  }
  explicit operator bool() const requires requires(const T& value) { *value; }
  { return static_cast<bool>(value_); }

 private:
  T value_{};
  RunEndHook hook_{[this] { value_ = T{}; }};
};

}  // namespace bingo::inline platform
