// Progress lines that are written only while the debug flag is set.
#pragma once

#include "core/common/game_const.h"
#include "platform/engine/log.h"

namespace bingo::core {

template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
  if (GameConst::IS_DEBUG) Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace bingo::core
