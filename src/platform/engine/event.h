// A list of listeners, each a receiver with one of its member functions.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/log.h"
#include "platform/engine/run_state.h"

namespace bingo::inline platform {

// Delivers to the listeners it had when it was raised, but never to a destroyed one. A listener that throws
// is logged as a fault and the rest still hear.
template <class... Args>
class Event {
 public:
  template <class Receiver, class Class, class... Params>
  void Add(Receiver* receiver, void (Class::*method)(Params...)) {
    listeners_.push_back({receiver, receiver->Life(), method,
                          [receiver, method](const Args&... args) { (receiver->*method)(args...); }});
  }

  // Listens for as long as `owner` lives.
  void Add(const Mortal* owner, std::function<void(const Args&...)> callback) {
    listeners_.push_back({owner, owner->Life(), {}, std::move(callback)});
  }

  // Removes the last entry with this receiver and function, if there is one.
  template <class Receiver, class Class, class... Params>
  void Remove(Receiver* receiver, void (Class::*method)(Params...)) {
    for (auto entry = listeners_.end(); entry != listeners_.begin();) {
      --entry;
      const auto* stored = std::any_cast<decltype(method)>(&entry->method);
      if (entry->receiver == receiver && stored && *stored == method) {
        listeners_.erase(entry);
        return;
      }
    }
  }

  bool HasListeners() {
    DropDead();
    return !listeners_.empty();
  }

  void Raise(const Args&... args) {
    DropDead();
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) {
      if (!listener.life.expired()) Contain("a listener", [&] { listener.call(args...); });
    }
  }

 private:
  struct Listener {
    const Mortal* receiver;
    std::weak_ptr<void> life;
    std::any method;
    std::function<void(const Args&...)> call;
  };

  void DropDead() {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.life.expired(); });
  }

  std::vector<Listener> listeners_;
  RunEndHook hook_{[this] { listeners_.clear(); }};
};

}  // namespace bingo::inline platform
