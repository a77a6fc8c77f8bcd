// How a centre popup grows in and shrinks away.
#pragma once

#include "platform/engine/node.h"
#include "platform/engine/routine.h"

namespace bingo::core {

// 1, or less on tablet shapes.
float PopupRestingScale();
// From a fifth of its size, past the resting scale and back, in 0.8 s.
Routine GrowPopup(Node popup);
// From its present scale to a tenth, in 0.3 s. Stop a GrowPopup that still runs first.
Routine ShrinkPopup(Node popup);

}  // namespace bingo::core
