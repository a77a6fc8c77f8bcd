// The one current object of a kind, for as long as the run lasts.
#pragma once

#include <memory>
#include <stdexcept>

#include "platform/engine/run_state.h"

namespace bingo::core {

// Used like a pointer. With a `make` function it fills itself on first use; without one, using it while it
// is empty throws, which the engine logs as a fault.
template <class T>
class Current {
 public:
  explicit Current(T (*make)() = nullptr) : make_(make) {}

  Current& operator=(std::shared_ptr<T> object) {
    object_ = std::move(object);
    return *this;
  }
  Current& operator=(T object) { return *this = std::make_shared<T>(std::move(object)); }

  // For keeping the object after another has taken its place.
  const std::shared_ptr<T>& Share() {
    if (!object_ && make_) *this = make_();
    return object_.get();
  }
  T* get() { return Share().get(); }
  explicit operator bool() { return get() != nullptr; }
  T& operator*() { return *operator->(); }
  T* operator->() {
    if (T* object = get()) return object;
    throw std::logic_error("use of a record that has not been loaded");
  }

 private:
  T (*make_)();
  RunLocal<std::shared_ptr<T>> object_;
};

}  // namespace bingo::core
