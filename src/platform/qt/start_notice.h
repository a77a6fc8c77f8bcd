// A small window that tells a player who started the game from the desktop, with no terminal to read, why it
// did not start.
#pragma once

#include <string>

namespace bingo::inline platform {

// Shows `message` until the player closes the window, or for `seconds` at most, so that no one waits on a
// window that nobody reads. Answers false, showing nothing, where there is no display.
bool ShowStartNotice(const std::string& message, int seconds = 120);

}  // namespace bingo::inline platform
