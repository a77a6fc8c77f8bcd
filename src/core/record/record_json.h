// The player record as JSON text.
#pragma once

#include <string>
#include <string_view>

#include "core/record/player_data.h"

namespace bingo::core {

std::string WriteRecord(const PlayerData& record);
// Fields whose keys the text lacks are left alone. Throws DataError.
void ReadRecord(std::string_view text, PlayerData& record);

}  // namespace bingo::core
