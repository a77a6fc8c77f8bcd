// A stored player record: any text loads as a record or as none, and what a loaded record stores loads back
// to the same text.
#include <cstdint>
#include <cstdlib>

#include "core/config/game_config.h"
#include "core/record/player_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::core::GameConfig;
  using bingo::core::PlayerProfile;
  // A damaged value reads as in a new record, whose power-up stock comes from a configuration; the built-in
  // one is not linked here.
  static const bool configured = [] {
    GameConfig::Instance = GameConfig{};
    return true;
  }();
  (void)configured;
  const auto record = PlayerProfile::FromJson({reinterpret_cast<const char*>(data), size});
  if (!record) return 0;
  record->CheckForTransfer();
  const std::string stored = record->ToJson();
  const auto again = PlayerProfile::FromJson(stored);
  if (!again || again->ToJson() != stored) std::abort();
  if (record->ToLogText().size() > stored.size()) std::abort();
  return 0;
}
