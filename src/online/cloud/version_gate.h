// Whether this version of the game may still be played.
#pragma once

#include <string_view>

namespace bingo::online {

// Both are decimal numbers with a point, so "1.10" is below "1.5". Throws std::invalid_argument otherwise.
bool NeedsUpdate(std::string_view minimumVersion, std::string_view version);

}  // namespace bingo::online
