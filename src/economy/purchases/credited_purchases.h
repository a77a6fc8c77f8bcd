// Which of the store's transactions the record has been credited with. A store offers a purchase again until
// it hears that it is complete, also after a restart, so the record itself must know.
#pragma once

#include <string>
#include <string_view>

#include "core/record/player_data.h"

namespace bingo::economy {

bool WasCredited(const core::PlayerData& record, std::string_view transactionId);
// Keeps only the latest ones.
void RememberCredited(core::PlayerData& record, std::string transactionId);

}  // namespace bingo::economy
