// The process's one Qt application, and the choice of renderer.
#pragma once

namespace bingo::inline platform {

// Only the first call does anything. Without a display to open, it ends the process with one clear line.
void EnsureQtApplication(bool offscreen);

}  // namespace bingo::inline platform
