// What each of the store's products gives.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/powerup_type.h"
#include "core/config/offer_config.h"
#include "core/tuning/purchase_item.h"

namespace bingo::economy {

struct ProductCredit {
  int coins = 0;
  int gems = 0;
  std::array<int, core::kPowerupKinds> powerups{};
  bool spins = false;

  bool operator==(const ProductCredit&) const = default;
};

// The twelve products, the six coin packs first.
const std::vector<std::string>& ProductIds();

// A coin pack goes by its place in the catalogue, an offer by every pack with its id. None when it is not
// known.
std::optional<ProductCredit> CreditFor(std::string_view productId,
                                       const std::vector<core::PurchaseItem>& coinItems,
                                       const std::vector<core::MixPack>& offers);

}  // namespace bingo::economy
