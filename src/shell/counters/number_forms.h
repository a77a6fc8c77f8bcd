// The short ways in which the bars write numbers.
#pragma once

#include <string>

namespace bingo::shell {

// Whole up to 9999, then cut (never rounded) to "12K", "3M" or "1B".
std::string GetCoinFriendlyString(int amount);
// The same from 1000 on.
std::string GetGemFriendlyString(int amount);
// How far a counter moves each time while it counts through a change of that size.
int CountUpStep(int amount);

}  // namespace bingo::shell
