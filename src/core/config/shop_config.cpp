/*
 * Builds the three pack lists of the store from one JSON object: BuiltIn asks BuiltInTable for the
 * record, which calls ShopConfig::Read, and that reaches each pack's own Read through JsonView.
 */
#include "core/config/shop_config.h"

#include "core/data/built_in_table.h"

namespace bingo::core {

Current<ShopConfig> ShopConfig::Instance{&ShopConfig::BuiltIn};

// Returns a copy of the cached table, so later changes to Instance do not reach the cache.
ShopConfig ShopConfig::BuiltIn() { return BuiltInTable<ShopConfig>("LocalJson/ShopConfig"); }

// A pack without a price is accepted and gets 0.
CoinPack CoinPack::Read(const JsonView& json) {
  CoinPack pack;
  json.GetIfPresent("id", pack.id);
  json.GetIfPresent("amount", pack.amount);
  json.GetIfPresent("price", pack.price);
  return pack;
}

GemPack GemPack::Read(const JsonView& json) {
  GemPack pack;
  json.GetIfPresent("amount", pack.amount);
  json.GetIfPresent("price", pack.price);
  return pack;
}

PowerupPack PowerupPack::Read(const JsonView& json) {
  PowerupPack pack;
  json.GetIfPresent("name", pack.name);
  json.GetIfPresent("index", pack.index);
  json.GetIfPresent("amount", pack.amount);
  json.GetIfPresent("price", pack.price);
  return pack;
}

// An absent list stays empty, but one malformed pack makes the whole read throw.
ShopConfig ShopConfig::Read(const JsonView& json) {
  ShopConfig shop;
  json.GetIfPresent("coinPack", shop.coinPack);
  json.GetIfPresent("gemPack", shop.gemPack);
  json.GetIfPresent("powerUpPack", shop.powerUpPack);
  return shop;
}

}  // namespace bingo::core
