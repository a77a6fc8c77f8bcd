// One item of the store.
#pragma once

#include <string>

#include "core/common/powerup_type.h"

namespace bingo::core {

class JsonView;

enum class BuyWith { Coins, Gems, Money };

struct PurchaseItem {
  std::string itemName = "Coins";  // a coin pack's product identifier, "Gems", or a power-up's name
  int amount = 0;
  float price = 0;
  std::string icon;
  BuyWith buyWith = BuyWith::Coins;
  PowerupType powerupType = PowerupType::NONE;

  // Only the picture and the name; the rest comes from the shop configuration.
  static PurchaseItem Read(const JsonView& json);
  // "Gems_20_500", for the log.
  std::string Name() const;
};

}  // namespace bingo::core
