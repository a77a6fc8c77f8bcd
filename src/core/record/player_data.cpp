/*
 * Supplies fallback values for the daub colour's channels and the power-up counts; a kind outside
 * the configured stock gets 0.
 */
#include "core/record/player_data.h"

#include "core/config/game_config.h"

namespace bingo::core {

float PlayerData::FreshDaubColor(int channel) { return (channel == 0 ? 140.0f : 28.0f) / 255; }

int PlayerData::FreshPowerupCount(int kind) {
  const std::vector<int>& stock = GameConfig::Instance->InitialPowerupCount;
  return kind >= 0 && kind < std::ssize(stock) ? stock[kind] : 0;
}

}  // namespace bingo::core
