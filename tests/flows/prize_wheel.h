// Reads a prize wheel as the player does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "drive/driver.h"

namespace bingo::testing {

// The amount printed under the pointer of the wheel on screen, which must be at rest.
inline int AmountUnderPointer(drive::Driver& game) {
  const Vec2 pointer = game.See("WheelPointer").node.CanvasPosition();
  for (const Node& tile : game.See("Disc").node.Children()) {
    const Vec2 offset = tile.Find("Text").CanvasPosition() - pointer;
    if (std::abs(offset.x) < 2 && std::abs(offset.y) < 150) return std::stoi(tile.Find("Text").Text());
  }
  ADD_FAILURE() << "no amount is under the pointer";
  return 0;
}

}  // namespace bingo::testing
