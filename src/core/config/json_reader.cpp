/*
 * Puts the built-in game, shop and player records into their shared instances, and can also read
 * the same files as a check alone; shop and player tables stay cached in BuiltInTable, so loading
 * them after the check parses nothing again.
 */
#include "core/config/json_reader.h"

#include "core/config/game_config.h"
#include "core/config/shop_config.h"
#include "core/config/user_joined_config.h"
#include "core/tuning/tuning.h"
#include "platform/engine/resources.h"

namespace bingo::core {

void JsonReader::Init() {
  GetLocalGameConfig();
  GetLocalShopConfig();
  GetLocalPlayerConfig();
}

void JsonReader::GetLocalGameConfig() { GameConfig::Instance = GameConfig::BuiltIn(); }
void JsonReader::GetLocalShopConfig() { ShopConfig::Instance = ShopConfig::BuiltIn(); }
void JsonReader::GetLocalPlayerConfig() { UserJoinedConfig::Instance = UserJoinedConfig::BuiltIn(); }

std::string JsonReader::LoadResourceTextfile(std::string_view name) {
  // A missing resource and an empty one give the same result, so a caller cannot tell them apart.
  return Resources::Text("LocalJson/" + std::string(name)).value_or("");
}

// The results are discarded. An exception from one call skips the calls after it, so one run
// reports the first broken file, not a list of them.
void JsonReader::CheckBuiltInFiles() {
  GameConfig::BuiltIn();
  ShopConfig::BuiltIn();
  UserJoinedConfig::BuiltIn();
  Tuning::BuiltIn();
}

}  // namespace bingo::core
