// How long a clip is, without decoding it.
#pragma once

#include <string>

namespace bingo::inline platform {

// In seconds; 0 for a clip that is missing or is not Ogg Vorbis.
double ClipLength(const std::string& clip);

}  // namespace bingo::inline platform
