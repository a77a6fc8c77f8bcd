/*
 * Checks how scene code sees nodes: by path, as siblings, in canvas positions and through the size
 * of the canvas. Each test opens markup in a fresh engine and works on the Node handles it finds
 * there. Mistaken requests must end as counted faults, with the test running on.
 */
#include "support/engine_test.h"

namespace bingo::testing {
namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, PathsAndSiblingsSeeThroughUnnamedLayout) {
  const Node bar = Open(R"(Item { objectName: "Bar"
    Row { Label { objectName: "A"; text: "a" } Label { objectName: "B" } } })")
                       .Find("Bar");
  // The Row has no objectName, so it takes no part in paths, parents or sibling indices.
  EXPECT_EQ(bar.Find("A").Text(), "a");
  EXPECT_EQ(bar.Find("A").Parent(), bar);
  EXPECT_EQ(bar.Parent(), Scene::Root());
  bar.Find("B").SetSiblingIndex(0);
  EXPECT_EQ(bar.Children().front().Name(), "B");
  EXPECT_FALSE(bar.TryFind("C/D"));
}

TEST_F(NodeTest, WhatIsMissingIsAFault) {
  const Node box = Open(R"(Picture { objectName: "Box"; Script { type: "Unregistered" } })").Find("Box");
  box.SetPicture("No/Such");
  box.SetText("a picture has no text");
  box.Trigger("no animator");
  EXPECT_FALSE(box.Find("Child"));
  EXPECT_FALSE(box.Instantiate("no/Such"));
  // One each for the unregistered type, the picture, the text, the trigger, the child and the
  // instance.
  expectedFaults = 6;
}

TEST_F(NodeTest, PositionsAreYUpAndLeaveAnchorsAlone) {
  const Node box = Open(R"(Item { anchors.fill: parent; scale: 0.5
    Item { objectName: "Box"; anchors.centerIn: parent; width: 10; height: 10 } })",
                        375, 667)
                       .Find("Box");
  // Overlapping moves add up to (20, 100) in the box's own units, which the parent's scale of 0.5
  // makes (10, 50) on the canvas. In reverse, -100 on the canvas is -200 anchored.
  box.MoveBy({0, 60}, 1);
  box.MoveBy({20, 40}, 0.5);
  Wait(1);
  EXPECT_NEAR(box.CanvasPosition().x, 10, 0.01);
  EXPECT_NEAR(box.CanvasPosition().y, 50, 0.01);
  box.SetCanvasPosition({0, -100});
  EXPECT_NEAR(box.AnchoredPosition().y, -200, 0.01);
}

TEST_F(NodeTest, TheCanvasTakesTheWindowsShapeWithinLimits) {
  // The canvas is at least 750 by 1334 and grows along one side to match the window: 1125x2436
  // gives 750 * 2436 / 1125 = 1624. Growth stops at 1650 high, where 400x2000 would need 3750, and
  // at 1112 wide for 1920x1080.
  const struct {
    int width, height;
    Vec2 canvas;
  } cases[] = {{375, 667, {750, 1334}},
               {1125, 2436, {750, 1624}},
               {400, 2000, {750, 1650}},
               {1000, 1334, {1000, 1334}},
               {1920, 1080, {1112, 1334}}};
  for (const auto& shape : cases) {
    engine.reset();
    EXPECT_EQ(Open("", shape.width, shape.height).Size(), shape.canvas) << shape.width << "x" << shape.height;
  }
}

}  // namespace
}  // namespace bingo::testing
