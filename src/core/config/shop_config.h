// The packs the store sells, from LocalJson/ShopConfig.
#pragma once

#include <string>
#include <vector>

#include "core/common/current.h"

namespace bingo::core {

class JsonView;

// Sold for real money.
struct CoinPack {
  std::string id;  // the store's product identifier
  int amount = 0;
  float price = 0;

  static CoinPack Read(const JsonView& json);
};

// Sold for coins.
struct GemPack {
  int amount = 0;
  int price = 0;

  static GemPack Read(const JsonView& json);
};

// Sold for gems.
struct PowerupPack {
  std::string name;
  int index = 0;  // a PowerupType
  int amount = 0;
  float price = 0;

  static PowerupPack Read(const JsonView& json);
};

struct ShopConfig {
  // Loads the built-in file on first use, if the start-up has not.
  static Current<ShopConfig> Instance;

  std::vector<CoinPack> coinPack;
  std::vector<GemPack> gemPack;
  std::vector<PowerupPack> powerUpPack;

  // Both throw DataError.
  static ShopConfig Read(const JsonView& json);
  static ShopConfig BuiltIn();
};

}  // namespace bingo::core
