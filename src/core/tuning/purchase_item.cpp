/*
 * Reads the fixed part of a store item and builds its label for the log.
 */
#include "core/tuning/purchase_item.h"

#include <fmt/core.h>

#include "core/data/json_view.h"

namespace bingo::core {

PurchaseItem PurchaseItem::Read(const JsonView& json) {
  PurchaseItem item;
  json.Get("icon", item.icon);
  // A row without a name keeps the default, "Coins".
  json.GetIfPresent("name", item.itemName);
  return item;
}

std::string PurchaseItem::Name() const { return fmt::format("{}_{}_{}", itemName, amount, price); }

}  // namespace bingo::core
