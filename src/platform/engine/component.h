// A C++ class that a QML item names with `Script { type: "..." }`.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/lifetime.h"
#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace bingo::inline platform {

// Life cycle: Awake (once, when its node is first active), OnEnable, Start (once, before its first frame),
// Update, OnDisable, OnDestroy. Values set in QML are properties of the item:
// `node().Get<float>("duration")`.
class Component : public Mortal {
 public:
  using RoutineId = int;

  ~Component() override = default;

  const Node& node() const { return node_; }
  Node Find(std::string_view path) const { return node_.Find(path); }
  Node TryFind(std::string_view path) const { return node_.TryFind(path); }

  // A disabled component wakes, but gets no OnEnable, Start or Update.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  bool IsActiveAndEnabled() const { return running_; }

  // --- Routines run at once up to their first wait, and end when the node is deactivated or destroyed.
  // On an inactive node they do not start. ---
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // --- Delayed calls, in game time. They go on while the node is inactive and end when it is destroyed. ---
  template <class T>
  void Invoke(void (T::*method)(), double delay) {
    Schedule(static_cast<Method>(method), {}, delay, 0);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), double delay, double interval) {
    Schedule(static_cast<Method>(method), {}, delay, interval);
  }
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return IsScheduled(static_cast<Method>(method));
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    Unschedule(static_cast<Method>(method));
  }
  void After(double delay, std::function<void()> action) { Schedule(nullptr, std::move(action), delay, 0); }
  // Cancels all of them.
  void CancelInvoke() { Unschedule(nullptr); }

  // --- Bindings; they last as long as both the component and the node. Bind once, usually in Awake. ---
  void OnClick(const Node& button, std::function<void()> action);
  void OnToggle(const Node& toggle, std::function<void(bool on)> action);
  // Any signal of the item, by name: "accepted", "contentYChanged". Its arguments are not passed.
  void OnSignal(const Node& source, const char* signal, std::function<void()> action);
  // A named event of the node's Animator.
  void OnCue(const Node& animated, std::string_view cue, std::function<void()> action);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}

 private:
  friend class ComponentSet;
  friend class Scheduler;
  using Method = void (Component::*)();

  void Schedule(Method method, std::function<void()> action, double delay, double interval);
  bool IsScheduled(Method method) const;
  void Unschedule(Method method);

  Node node_;
  bool enabled_ = true;
  bool running_ = false;
};

}  // namespace bingo::inline platform
