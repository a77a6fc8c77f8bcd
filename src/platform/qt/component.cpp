/*
 * A component's requests are passed on to the current Stage: routines and scheduled calls to its
 * scheduler, changes of `enabled_` to its ComponentSet. Handlers are attached to QML signals
 * through SignalRelay, after the source item has been looked up. They are wrapped in WhileAlive
 * first.
 */
#include "platform/engine/component.h"

#include "platform/engine/log.h"
#include "platform/qt/animator.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/items/signal_relay.h"
#include "platform/qt/stage.h"

namespace bingo::inline platform {
namespace {

Scheduler& scheduler() { return Stage::Current().scheduler(); }

void Connect(QQuickItem* source, const char* signal, SignalRelay::Callback callback) {
  // A null source was reported by the lookup that returned it, so only an unknown signal is a
  // fault here.
  if (source && !SignalRelay::Connect(source, signal, std::move(callback))) {
    Log::Fault("{} has no signal \"{}\"", PathOf(source), signal);
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  // OnEnable or OnDisable thus runs before this returns. During Awake, Sync skips the component,
  // and Apply reads the new value afterwards.
  if (QQuickItem* item = NodeLink::Peek(node_)) Stage::Current().components().Sync(item);
}

Component::RoutineId Component::StartRoutine(Routine routine) {
  // 0 means that nothing was started. Only the node's activity counts, so a disabled component on
  // an active node can still start a routine.
  return node_ && node_.ActiveInHierarchy() ? scheduler().Start(*this, std::move(routine)) : 0;
}

void Component::StopRoutine(RoutineId id) { scheduler().Stop(*this, id); }
void Component::StopAllRoutines() { scheduler().StopAll(*this); }

void Component::Schedule(Method method, std::function<void()> action, double delay, double interval) {
  scheduler().Schedule(*this, method, std::move(action), delay, interval);
}
bool Component::IsScheduled(Method method) const { return scheduler().IsScheduled(*this, method); }
void Component::Unschedule(Method method) { scheduler().Cancel(*this, method); }

void Component::OnClick(const Node& button, std::function<void()> action) {
  OnSignal(button, "clicked", std::move(action));
}

void Component::OnToggle(const Node& toggle, std::function<void(bool)> action) {
  // The new state is read from the toggle when the handler runs.
  OnSignal(toggle, "checkedChanged", [toggle, action = std::move(action)] { action(toggle.IsOn()); });
}

void Component::OnSignal(const Node& source, const char* signal, std::function<void()> action) {
  Connect(
      NodeLink::Require(source, "OnSignal"), signal,
      WhileAlive([action = std::move(action)](const QString&) { Contain("a control's handler", action); }));
}

// Cues wait until Qt has finished its tick, so that a handler may stop or restart the clip that raised them.
void Component::OnCue(const Node& animated, std::string_view cue, std::function<void()> action) {
  Connect(RequireAnimator(animated, "OnCue"), "cue",
          [wanted = ToQt(cue), action = WhileAlive(std::move(action))](const QString& name) {
            // Each cue of this Animator arrives here, whichever was asked for, so the name
            // decides.
            if (name == wanted) Stage::Current().AfterAnimations(action);
          });
}

}  // namespace bingo::inline platform
