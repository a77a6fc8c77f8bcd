// How many players each regular city starts from, from LocalJson/PlayingUsers or the cloud.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/common/current.h"
#include "core/common/game_const.h"

namespace bingo::core {

class JsonView;

struct CityUserCount {
  std::array<int, GameConst::MAX_LEVELS> baseUserValue{};  // the keys baseUserValue0 to baseUserValue6
};

struct UserJoinedConfig {
  // Loads the built-in file on first use, if nothing else has been loaded.
  static Current<UserJoinedConfig> Instance;

  core::CityUserCount CityUserCount;

  // Both throw DataError.
  static UserJoinedConfig Read(const JsonView& json);
  static UserJoinedConfig BuiltIn();
  // None, with an error logged, for a text that cannot be read.
  static std::optional<UserJoinedConfig> FromJson(std::string_view text);
};

}  // namespace bingo::core
