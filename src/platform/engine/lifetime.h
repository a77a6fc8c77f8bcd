// Weak references to objects that can be destroyed while others still remember them.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace bingo::inline platform {

// Base of whatever listens to events or hands out callbacks. Components are Mortal already.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;

  std::weak_ptr<void> Life() const { return life_; }

  // Wraps a callback so that it does nothing once this object is gone.
  template <class Callback>
  auto WhileAlive(Callback callback) const {
    return [life = Life(), callback = std::move(callback)](auto&&... args) {
      if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  virtual ~Mortal() = default;
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

// A pointer to a component, or to an interface that one implements, that goes null instead of dangling.
// Using a null one throws, which the engine logs as a fault.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object) {
    if (const auto* mortal = dynamic_cast<const Mortal*>(object)) life_ = mortal->Life();
  }

  T* get() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!get()) throw std::logic_error("use of a missing or destroyed component");
    return object_;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace bingo::inline platform
