#include "economy/purchases/credited_purchases.h"

#include <algorithm>

namespace bingo::economy {
namespace {

// A transaction comes back only until the store hears Complete, just after its credit, so no more than a
// few are ever in question; a hundred is ample and keeps the record small.
constexpr std::size_t kKept = 100;

}  // namespace

bool WasCredited(const core::PlayerData& record, std::string_view transactionId) {
  return std::ranges::find(record.creditedPurchases, transactionId) != record.creditedPurchases.end();
}

void RememberCredited(core::PlayerData& record, std::string transactionId) {
  std::vector<std::string>& ids = record.creditedPurchases;
  ids.push_back(std::move(transactionId));
  if (ids.size() > kKept) ids.erase(ids.begin(), ids.end() - kKept);
}

}  // namespace bingo::economy
