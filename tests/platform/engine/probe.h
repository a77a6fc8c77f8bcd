// A component that reports its life cycle and runs what a test gives it.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "support/engine_test.h"

namespace bingo::testing {

// Logs each callback before running its hook, so whatever a hook sets off is logged after the
// callback it runs in. Updates are counted, as an entry for every frame would swamp the log.
class Probe : public Component {
 public:
  // "A.Awake", in order; Update is left out.
  static inline RunLocal<std::vector<std::string>> calls;
  // Run inside the callback of that name.
  static inline RunLocal<std::map<std::string, std::function<void(Probe&)>>> hooks;

  static std::vector<std::string> Take() { return std::exchange(*calls, {}); }
  void Tick() { ++ticks; }

  int ticks = 0;
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Update() override {
    ++updates;
    RunHook(node().Name() + ".Update");
  }

 private:
  void Note(const std::string& callback) {
    calls->push_back(node().Name() + "." + callback);
    // The name passed on lives inside calls, which the hook may grow or empty. RunHook must
    // therefore not read it once the hook has started.
    RunHook(calls->back());
  }
  void RunHook(const std::string& name) {
    if (hooks->contains(name)) hooks->at(name)(*this);
  }
};

class ProbeTest : public EngineTest {
 protected:
  // Both names create the same class; the 1 puts EarlyProbe ahead of Probe in the order of waking.
  ProbeTest() {
    registry.Add<Probe>("Probe");
    registry.Add<Probe>("EarlyProbe", 1);
  }

  // The text in `inside` lands within the item's braces, so it can hold properties, children or
  // both: Item("A", Item("B")) makes B a child of A. Doubled braces are literal ones to fmt.
  static std::string Item(std::string_view name, std::string_view inside = {}) {
    return fmt::format("Item {{ objectName: '{}'; Script {{ type: 'Probe' }}\n{} }}\n", name, inside);
  }
  // The key is node name, dot, callback, as in "A.Awake"; a second hook for the same key replaces
  // the first.
  static void On(const std::string& callback, std::function<void(Probe&)> hook) {
    (*Probe::hooks)[callback] = std::move(hook);
  }
  static Ref<Probe> ProbeAt(std::string_view path) { return Scene::Root().Find(path).GetComponent<Probe>(); }
};

}  // namespace bingo::testing
