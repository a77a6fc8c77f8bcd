/*
 * Reads one starting player count per city, using the same Read for the built-in file and for text
 * handed to FromJson, which returns its result without touching Instance.
 */
#include "core/config/user_joined_config.h"

#include "core/data/built_in_table.h"
#include "platform/engine/log.h"

namespace bingo::core {

Current<UserJoinedConfig> UserJoinedConfig::Instance{&UserJoinedConfig::BuiltIn};

UserJoinedConfig UserJoinedConfig::BuiltIn() {
  return BuiltInTable<UserJoinedConfig>("LocalJson/PlayingUsers");
}

UserJoinedConfig UserJoinedConfig::Read(const JsonView& json) {
  UserJoinedConfig config;
  // City 3 reads CityUserCount.baseUserValue3. A missing key gives 0, and so does a missing
  // CityUserCount object, because indexing an absent value yields another absent one.
  for (int city = 0; city < GameConst::MAX_LEVELS; ++city) {
    config.CityUserCount.baseUserValue[city] =
        json["CityUserCount"][fmt::format("baseUserValue{}", city)].Or(0);
  }
  return config;
}

std::optional<UserJoinedConfig> UserJoinedConfig::FromJson(std::string_view text) {
  try {
    return Read(JsonView::Parse(text, "playing_users"));
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace bingo::core
