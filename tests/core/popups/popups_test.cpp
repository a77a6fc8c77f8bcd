/*
 * Runs popups, side panels, popup groups, looping arrows and the scene curtain in small scenes,
 * and checks them at chosen moments of their animations. Begin registers the components and opens
 * a scene from text, the tests then act on nodes or components, and Wait lets time pass between
 * the checks. A node handle turns false once its node is destroyed, which is how the tests see
 * that something has gone.
 */
#include "core/components.h"
#include "core/popups/enable_disable.h"
#include "core/popups/popup_center.h"
#include "core/popups/popup_handler.h"
#include "core/popups/popup_left_to_right.h"
#include "core/screen/screen_fit.h"
#include "core/transition/scene_transition.h"
#include "support/engine_test.h"

namespace bingo::core {
namespace {

class PopupTest : public testing::EngineTest {
 protected:
  void Begin(std::string_view items, int width = 750) {
    // The components must be registered before the scene is opened, because its text names them by
    // type. A sound manager is part of every scene.
    RegisterComponents(registry);
    root = Open(R"(Item { Script { type: "SoundManager" } })" + std::string(items), width);
  }

  Node root;
};

TEST(TabletShapeTest, IncludesBothEnds) {
  EXPECT_TRUE(IsTabletShape(1.2f) && IsTabletShape(1.5f));
  EXPECT_FALSE(IsTabletShape(1.19f) || IsTabletShape(1.51f));
}

TEST_F(PopupTest, ACentrePopupOvershootsRestsSmallerOnATabletAndShrinksAway) {
  // A width of 1000 in place of 750 gives the tablet shape, on which the popup rests at 0.8
  // instead of full size.
  Begin("", 1000);
  const Node popup = root.Instantiate("core/CenterPopup");
  EXPECT_LT(popup.Scale(), 0.3f);
  Wait(0.48);
  // Above the resting size of 0.8, so the popup is caught in its overshoot. Half a second later it
  // has settled.
  EXPECT_GT(popup.Scale(), 0.85f);
  Wait(0.5);
  EXPECT_FLOAT_EQ(popup.Scale(), 0.8f);

  popup.GetComponent<PopupCenter>()->Close();
  Wait(0.2);
  EXPECT_LT(popup.Scale(), 0.5f);
  Wait(0.2);
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, TheShieldStaysUnderTheTopmostPopupUntilTheLastHasClosed) {
  Begin(
      R"(Item { objectName: "Menu"; Item { objectName: "Shield"; visible: false } Item { objectName: "Bar" } })");
  const Node menu = root.Find("Menu"), shield = menu.Find("Shield"), bar = menu.Find("Bar");
  const Node first = menu.Instantiate("core/CenterPopup", {{"bShowAnimation", false}});
  const Node second = menu.Instantiate("core/CenterPopup", {{"bShowAnimation", false}});
  // The order of the children decides what lies on top: the shield covers the bar and the first
  // popup but stays below the second.
  EXPECT_EQ(menu.Children(), (std::vector{bar, first, shield, second}));

  second.GetComponent<PopupCenter>()->Close();
  // The closed popup leaves the list of children only after a wait. The shield, in contrast, is
  // hidden at once when the last popup closes, so no wait follows there.
  Wait();
  EXPECT_EQ(menu.Children(), (std::vector{bar, shield, first}));
  EXPECT_TRUE(shield.ActiveSelf());
  first.GetComponent<PopupCenter>()->Close();
  EXPECT_FALSE(shield.ActiveSelf());
}

TEST_F(PopupTest, ASidePanelIsReusedEvenWhenClosedEarlyButAGameOverPanelIsDestroyed) {
  Begin(R"(Item { objectName: "Shield1"; visible: false } Item { objectName: "GameOver" })");
  const auto panel = root.Instantiate("core/SlidePanel").GetComponent<PopupLeftToRight>();
  // The first round closes the panel at 0.5 s, while it is still moving in, the second at 1.1 s,
  // when it has arrived. Both must end in the same hidden state, from which the panel can open
  // again.
  for (const double shown : {0.5, 1.1}) {
    panel->Open();
    Wait(shown);
    EXPECT_TRUE(root.Find("Shield1").ActiveSelf());
    EXPECT_EQ(panel->bInTransition, shown < 1);
    panel->Close();
    Wait(1);
    EXPECT_TRUE(panel->bLeft);
    EXPECT_FALSE(panel->bInTransition || panel->node().ActiveSelf() || root.Find("Shield1").ActiveSelf());
  }

  // The same panel placed under GameOver is not kept for reuse: closing it destroys the node.
  const auto reward = root.Find("GameOver").Instantiate("core/SlidePanel").GetComponent<PopupLeftToRight>();
  reward->Open();
  Wait(1);
  reward->Close();
  Wait(0.6);
  EXPECT_FALSE(reward);
}

TEST_F(PopupTest, AGroupBlocksTheScreenUntilItsOpenWindowCloses) {
  Begin(R"(Item { objectName: "BlockingImage"; visible: false }
           Item { objectName: "Group"; property var popups: ["A", "B"]; Script { type: "PopupHandler" }
                  Item { objectName: "A" } Item { objectName: "B" } })");
  EXPECT_TRUE(root.Find("BlockingImage").ActiveSelf());
  const auto group = Scene::Find<PopupHandler>();
  // Index 1 is the second name in the group's list, so B is closed and A stays as it was.
  group->SetCurrentOpenWindowIndex(1);
  group->CloseCurrentPopup();
  EXPECT_TRUE(root.Find("Group/A").ActiveSelf());
  EXPECT_FALSE(root.Find("Group/B").ActiveSelf() || root.Find("BlockingImage").ActiveSelf());
}

TEST_F(PopupTest, AnAnimationStopsAfterItsLoopsEachTimeItRuns) {
  Begin(R"(Item { objectName: "Arrow"; Script { type: "EnableDisable" } Animator {} })");
  const Node arrow = root.Find("Arrow");
  // The second run shows that the loop counter starts again after the third loop has stopped the
  // animator.
  for (int run = 0; run < 2; ++run) {
    arrow.SetAnimatorEnabled(true);
    for (int loop = 1; loop <= 3; ++loop) {
      arrow.GetComponent<EnableDisable>()->StopAnimation(3);
      EXPECT_EQ(arrow.AnimatorEnabled(), loop < 3);
    }
  }
}

TEST_F(PopupTest, TheCurtainRevealsANodeWhileItIsClosed) {
  Begin(R"(Item { objectName: "Stage"; visible: false } Item { Script { type: "SceneTransition" } })");
  Scene::Find<SceneTransition>()->PerformTransition(root.Find("Stage"));
  const Node curtain = Scene::FindNode("TransitionCanvas");
  // At 0.2 s the curtain is half opaque and the stage still hidden. At 0.6 s it is fully opaque
  // and the stage is already shown behind it, so the change is never seen. By 1.4 s the curtain
  // has removed itself.
  Wait(0.2);
  EXPECT_NEAR(curtain.Alpha(), 0.5, 0.1);
  EXPECT_FALSE(root.Find("Stage").ActiveSelf());
  Wait(0.4);
  EXPECT_EQ(curtain.Alpha(), 1);
  EXPECT_TRUE(root.Find("Stage").ActiveSelf());
  Wait(0.8);
  EXPECT_FALSE(curtain);
}

}  // namespace
}  // namespace bingo::core
