/*
 * Checks what a purchase is worth and how credited transactions are remembered. CreditFor turns a
 * product id into a credit, from the offers for a pack or from the item list for coins, and gives
 * no value for an unknown product. The record of credited transactions is bounded and drops its
 * oldest entries.
 */
#include "economy/purchases/product_credit.h"

#include <gtest/gtest.h>

#include "core/common/game_const.h"
#include "economy/purchases/credited_purchases.h"

namespace bingo::economy {
namespace {

using core::GameConst;

TEST(ProductCredit, AnOfferGivesEveryPartAboveZeroOfEveryPackWithItsId) {
  const std::string id = GameConst::POPUP_OFFER_PACK1;
  // A negative part counts as zero. The last part is spread over six places with the remainder at
  // the end, so 8 becomes 1, 1, 1, 1, 2, 2. Packs with the same id add up: 10 and 20 give 30.
  const std::pair<std::vector<core::MixPack>, std::optional<ProductCredit>> cases[] = {
      {{{id, 1000, 0, 0}}, ProductCredit{1000}},
      {{{id, -5, 50, 0}}, ProductCredit{0, 50}},
      {{{id, 0, 0, 8}}, ProductCredit{0, 0, {1, 1, 1, 1, 2, 2}}},
      {{{id, 10, 1, 6}, {"other", 99}, {id, 20, 2, 6}}, ProductCredit{30, 3, {2, 2, 2, 2, 2, 2}}},
      {{{"other", 99}}, std::nullopt},
  };
  for (const auto& [offers, credit] : cases) EXPECT_EQ(CreditFor(id, {}, offers), credit);
}

TEST(ProductCredit, ACoinPackGoesByItsPlaceAndIsUnknownBeyondTheItems) {
  const std::vector<core::PurchaseItem> items = {{"a", 1}, {"b", 2}, {"c", 3}};
  // The third pack takes the third item, whatever that item's own id is. With three items the
  // fourth pack has no value, which differs from a credit of zero.
  EXPECT_EQ(CreditFor(GameConst::COIN_PACK3, items, {}), ProductCredit{3});
  EXPECT_EQ(CreditFor(GameConst::COIN_PACK4, items, {}), std::nullopt);
}

TEST(ProductCredit, TheRecordKnowsItsLatestHundredCreditedTransactions) {
  core::PlayerData record;
  // This remembers 101 ids, one more than the record holds, so only the oldest, 0, is pushed out.
  for (int id = 0; id <= 100; ++id) RememberCredited(record, std::to_string(id));
  EXPECT_FALSE(WasCredited(record, "0"));
  EXPECT_TRUE(WasCredited(record, "1"));
  EXPECT_TRUE(WasCredited(record, "100"));
  EXPECT_FALSE(WasCredited(record, "101"));
  EXPECT_EQ(record.creditedPurchases.size(), 100);
}

}  // namespace
}  // namespace bingo::economy
