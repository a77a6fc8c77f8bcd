// The daily login streak.
#pragma once

#include "core/record/player_data.h"
#include "platform/engine/date_time.h"

namespace bingo::core {

// A login 24 to 48 hours after the step's start raises the streak, a later one ends it. Answers whether
// either happened.
bool RegisterLogin(PlayerData& record, DateTime utcNow);

}  // namespace bingo::core
