/*
 * Works out what a product id is worth, without touching the player's record. The id's place in
 * ProductIds decides whether it is a coin pack, priced by the matching entry of the coin items;
 * other ids are compared with the fixed products and then with the offer packs.
 */
#include "economy/purchases/product_credit.h"

#include <algorithm>

#include "core/common/game_const.h"
#include "core/common/saturate.h"

namespace bingo::economy {
namespace {

using core::GameConst;

// Must equal the number of coin packs at the head of ProductIds, whose order must in turn match
// the coin items.
constexpr int kCoinPacks = 6;

// Adds to what the credit already holds; negative amounts in a pack count as zero.
void AddPack(ProductCredit& credit, const core::MixPack& pack) {
  core::AddTo(credit.coins, std::max(pack.coins, 0));
  core::AddTo(credit.gems, std::max(pack.Gems, 0));
  // What does not divide evenly goes to the last kinds, which are the cheap ones.
  int left = std::max(pack.powerUpCount, 0);
  for (int kind = 0; kind < core::kPowerupKinds; ++kind) {
    // Dividing what is left by the kinds still to come hands out the whole amount: with four
    // kinds, 10 becomes 2, 2, 3 and 3.
    const int share = left / (core::kPowerupKinds - kind);
    core::AddTo(credit.powerups[kind], share);
    left -= share;
  }
}

}  // namespace

const std::vector<std::string>& ProductIds() {
  static const std::vector<std::string> ids = {
      GameConst::COIN_PACK1,        GameConst::COIN_PACK2,        GameConst::COIN_PACK3,
      GameConst::COIN_PACK4,        GameConst::COIN_PACK5,        GameConst::COIN_PACK6,
      GameConst::OFFER_PACK1,       GameConst::MULTI_SPIN,        GameConst::POPUP_OFFER_PACK1,
      GameConst::POPUP_OFFER_PACK2, GameConst::POPUP_OFFER_PACK3, GameConst::POPUP_OFFER_PACK4};
  return ids;
}

std::optional<ProductCredit> CreditFor(std::string_view productId,
                                       const std::vector<core::PurchaseItem>& coinItems,
                                       const std::vector<core::MixPack>& offers) {
  // An unknown id gets the place after the last one, so it passes the coin packs and falls through
  // to the offers.
  const auto place = std::find(ProductIds().begin(), ProductIds().end(), productId) - ProductIds().begin();
  if (place < kCoinPacks) {
    if (place >= std::ssize(coinItems) || coinItems[place].amount <= 0) return std::nullopt;
    return ProductCredit{.coins = coinItems[place].amount};
  }
  if (productId == GameConst::OFFER_PACK1) {
    return ProductCredit{.coins = GameConst::OFFER_PACK1_COINS, .gems = GameConst::OFFER_PACK1_GEMS};
  }
  if (productId == GameConst::MULTI_SPIN) return ProductCredit{.spins = true};

  std::optional<ProductCredit> credit;
  for (const core::MixPack& pack : offers) {
    // Packs that share the id are summed. isActive is not looked at, so a pack switched off after
    // it was bought still gives its contents.
    if (pack.id == productId) AddPack(credit ? *credit : credit.emplace(), pack);
  }
  return credit;
}

}  // namespace bingo::economy
