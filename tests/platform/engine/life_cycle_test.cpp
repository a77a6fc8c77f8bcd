/*
 * Checks when components get their callbacks as nodes wake, hide and die, and how pauses, scene
 * loads and events fit into a frame. Each test opens a small scene of probes, may hang hooks on
 * callbacks, steps time with Wait and compares the log. Probe::Take empties that log, so each
 * comparison covers only what happened since the one before. Tests that provoke faults state their
 * number in expectedFaults.
 */
#include "platform/engine/probe.h"

namespace bingo::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using LifeCycle = ProbeTest;

TEST_F(LifeCycle, WakesInTreeOrderAfterPriorityAndInactiveNodesWait) {
  // A's Awake can already reach the component in Off: components exist before the first Awake
  // runs, even in nodes that are not visible.
  On("A.Awake", [](Probe&) { EXPECT_TRUE(ProbeAt("Off")); });
  // First stands last in the tree yet wakes first, as its EarlyProbe is registered with a priority
  // of 1.
  const Node root = Open(Item("A", Item("B")) + Item("Off", "visible: false\n" + Item("Inner")) +
                         "Item { objectName: 'First'; Script { type: 'EarlyProbe' } }");
  Wait();
  EXPECT_THAT(Probe::Take(), ElementsAre("First.Awake", "First.OnEnable", "A.Awake", "A.OnEnable", "B.Awake",
                                         "B.OnEnable", "First.Start", "A.Start", "B.Start"));
  // Inner is not switched off itself; only its parent holds it back.
  EXPECT_TRUE(root.Find("Off/Inner").ActiveSelf());
  EXPECT_FALSE(root.Find("Off/Inner").ActiveInHierarchy());

  root.Find("Off").SetActive(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("Off.Awake", "Off.OnEnable", "Inner.Awake", "Inner.OnEnable"));
  // Off and on again within one frame repeats OnDisable and OnEnable, but neither Awake nor Start.
  // The Starts of Off and Inner are still owed from their waking and come with the next frame.
  root.Find("A").SetActive(false);
  root.Find("A").SetActive(true);
  Wait();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable",
                                         "Off.Start", "Inner.Start"));
}

TEST_F(LifeCycle, ActivatingANodeInAwakeDoesNotWakeTheRestOfTheSceneEarly) {
  // C wakes inside the call, so its entries fall between A.Awake and A.OnEnable, while B still
  // waits its turn.
  On("A.Awake", [](Probe&) { Scene::Root().Find("C").SetActive(true); });
  Open(Item("A") + Item("B") + Item("C", "visible: false"));
  EXPECT_THAT(Probe::Take(),
              ElementsAre("A.Awake", "C.Awake", "C.OnEnable", "A.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(LifeCycle, AComponentMayEndItselfInsideAnyCallback) {
  for (const std::string callback : {"Awake", "OnEnable", "Start", "Update"}) {
    for (const bool destroy : {false, true}) {
      SCOPED_TRACE(callback + (destroy ? " destroys" : " deactivates"));
      // The hook of the pass before would otherwise still run in this one.
      Probe::hooks->clear();
      On("A." + callback,
         [=](Probe& probe) { destroy ? probe.node().Destroy() : probe.node().SetActive(false); });
      const Node root = Open(Item("A") + Item("B"));
      Wait(0.1);
      EXPECT_EQ(static_cast<bool>(root.TryFind("A")), !destroy);
      // The left side spares the lookup after a destruction, when there is no A left to ask.
      EXPECT_TRUE(destroy || !ProbeAt("A")->IsActiveAndEnabled());
      // A tenth of a second is six frames at 60 a second, and B must miss none of them.
      EXPECT_EQ(ProbeAt("B")->updates, 6);
    }
  }
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndHandlesThenGoNull) {
  const Node node = Open(Item("A", Item("B"))).Find("A");
  const Ref<Probe> inner = ProbeAt("A/B");
  Wait();
  Probe::Take();
  node.Destroy();
  // Asking twice changes nothing: the log below holds one OnDestroy for each node.
  node.Destroy();
  EXPECT_TRUE(node && inner);
  Wait();
  // Each node is disabled and destroyed before its child's turn, unlike hiding, which disables
  // parent and child in a row.
  EXPECT_THAT(Probe::Take(), ElementsAre("A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"));
  EXPECT_FALSE(node || inner || Scene::FindAny<Probe>());

  // Calls through a dead Node are faults that the test survives, while going through a dead Ref
  // throws.
  node.SetText("nobody reads this");
  node.Find("B").SetActive(true);
  EXPECT_THROW(inner->Tick(), std::logic_error);
  expectedFaults = 3;
}

TEST_F(LifeCycle, ALoadAskedForMidFrameHappensAtItsEndAndSparesKeptNodes) {
  On("Kept.Awake", [](Probe& probe) { probe.node().KeepAcrossScenes(); });
  On("A.Update", [](Probe&) { Scene::Load("../widgets/Well"); });
  // B updates after A has asked for the load, and must still see the old scene.
  On("B.Update", [](Probe&) { EXPECT_EQ(Scene::Name(), "Test"); });
  Open(Item("A") + Item("B") + Item("Kept", "height: width * 2"));
  Wait();
  EXPECT_EQ(Scene::Name(), "../widgets/Well");
  EXPECT_THAT(Probe::Take(), Contains("B.OnDestroy"));

  const Node kept = Scene::Find<Probe>()->node();
  kept.Set("width", 10);
  EXPECT_EQ(kept.Size().y, 20) << "its bindings outlive the scene";
}

TEST_F(LifeCycle, AThrowingCallbackOrAnUnknownSceneIsAFaultAndTheFrameGoesOn) {
  On("A.Update", [](Probe&) { throw std::runtime_error("oops"); });
  Open(Item("A") + Item("B"));
  Scene::Load("Nowhere");
  Wait();
  // B comes after the throwing A in the same frame, and the failed load has left the scene
  // standing.
  EXPECT_EQ(ProbeAt("B")->updates, 1);
  expectedFaults = 2;
}

TEST_F(LifeCycle, PausesOverlapAndQuittingPausesFirst) {
  Open(Item("A"));
  Probe::Take();
  Application::SetPaused(PauseReason::Advertisement, true);
  Application::SetPaused(PauseReason::Suspended, true);
  // Suspended still holds the pause, so there is no Resume yet, just as the second reason brought
  // no second Pause.
  Application::SetPaused(PauseReason::Advertisement, false);
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Pause"));
  Application::SetPaused(PauseReason::Suspended, false);
  Application::Quit();
  EXPECT_THAT(Probe::Take(), ElementsAre("A.Resume", "A.Pause"));
}

TEST_F(LifeCycle, EventsReachASnapshotOfTheirLivingListeners) {
  Open(Item("A") + Item("B") + Item("C"));
  const Ref<Probe> a = ProbeAt("A"), b = ProbeAt("B"), c = ProbeAt("C");
  Event<> event;
  // The first listener removes the second, destroys its own node and throws, all during the raise.
  // B is still called, being in the snapshot, and so is C. The second raise finds A dead and B
  // removed, which leaves B at 1 and C at 2.
  event.Add(a.get(), [&] {
    event.Remove(b.get(), &Probe::Tick);
    a->node().Destroy();
    throw std::runtime_error("oops");
  });
  event.Add(b.get(), &Probe::Tick);
  event.Add(c.get(), &Probe::Tick);
  event.Raise();
  Wait();
  event.Raise();
  EXPECT_EQ(b->ticks, 1);
  EXPECT_EQ(c->ticks, 2);
  expectedFaults = 1;
}

}  // namespace
}  // namespace bingo::testing
