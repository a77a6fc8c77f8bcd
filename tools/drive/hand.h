// Real input events, sent the way the window system sends them.
#pragma once

#include <string_view>

#include "platform/engine/geometry.h"
#include "platform/qt/engine.h"

namespace bingo::drive {

// Points are in window pixels with y down.
void TapAt(Engine& engine, Vec2 point);
// Takes a fifth of a second, and comes to rest before letting go.
void DragFrom(Engine& engine, Vec2 point, Vec2 distance);
// Positive notches scroll up.
void TurnWheelAt(Engine& engine, Vec2 point, int notches);
void TypeText(Engine& engine, std::string_view text);
void PressBack(Engine& engine);

}  // namespace bingo::drive
