// The active power-ups and the passive ones (charms), with their texts and prices.
#pragma once

#include <array>
#include <string>

namespace bingo::core {

enum class PowerupType {
  NONE = -1,
  INSTANT_BINGO,
  RANDOM_DAUB,
  TREASURE_CHEST,
  BONUS_SQUARE,
  LUCKY_CANDLE,
  AUTO_DAUB,
};

// Kind n is won in city n.
enum class PassivePowerupType {
  NONE = -1,
  DOUBLE_XP,
  FREE_SQUARE,
  SUPER_CHARGE,
  HIGH_LIGHT,
  DOUBLE_WINNING,
  DOUBLE_SHADOW_CARD,
};

inline constexpr int kPowerupKinds = 6;
inline constexpr int kPassivePowerupKinds = 6;

// Gems to activate or to buy one, by PowerupType.
inline constexpr std::array<int, kPowerupKinds> powerupPrice{10, 10, 5, 5, 5, 5};
constexpr int PriceOf(PowerupType type) { return powerupPrice.at(static_cast<std::size_t>(type)); }

std::string GetTitle(PowerupType type);
std::string GetDescription(PowerupType type);

// The name shown during play, and what the charm does. Empty for NONE.
std::string PassivePowerupName(PassivePowerupType type);
std::string PassivePowerupDescription(PassivePowerupType type);

}  // namespace bingo::core
