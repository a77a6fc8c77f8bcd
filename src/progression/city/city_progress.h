// The current player's progress in a city, as the markers and the popups show it.
#pragma once

#include <string>

namespace bingo::progression {

// From the last recount.
int StarsEarnedIn(int cityId);
// "2/9"; "0/0" for a city that is not owned.
std::string PuzzleFraction(int cityId);

}  // namespace bingo::progression
