// The player record as JSON text.
#pragma once

#include <string>
#include <string_view>

#include "core/record/player_data.h"

namespace bingo::core {

std::string WriteRecord(const PlayerData& record);
// Fields whose keys the text lacks are left alone; one whose value cannot be read as its type, or does not
// fit it, takes its value in `fresh`, with a warning that names it, and so does an entry of an array. Throws
// DataError for a text that is no JSON object.
void ReadRecord(std::string_view text, PlayerData& record, const PlayerData& fresh);

}  // namespace bingo::core
