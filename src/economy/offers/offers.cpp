/*
 * Builds a tile for each offer pack that qualifies and hands a tap on it to IAPManager. Both entry
 * points go through AddTile, which fills in the contents, the price and the tap handlers.
 */
#include "economy/offers/offers.h"

#include "economy/purchases/iap_manager.h"

namespace bingo::economy {

void Offers::initOffers() {
  for (const core::MixPack& pack : core::OfferConfig::Instance->MixPack) {
    // FindProduct gives null until the store has answered, so a call before that adds no tiles.
    if (pack.isActive && IAPManager::instance->FindProduct(pack.id)) AddTile(pack);
  }
}

void Offers::InitNewPlayerDeal() {
  for (const core::MixPack& pack : core::OfferConfig::Instance->MixPack) {
    if (pack.isActive && pack.isNewUser) return AddTile(pack);
  }
}

void Offers::AddTile(const core::MixPack& pack) {
  const Node tile = Find("Content").Instantiate(node().Get<std::string>("offerItem"));
  const std::vector<Node> lines = tile.Find("Items").Children();
  auto line = lines.begin();
  for (const auto& [amount, name, picture] : {std::tuple{pack.coins, "Coins", "Icon/Coins"},
                                              {pack.Gems, "Gems", "Icon/Gems"},
                                              {pack.powerUpCount, "Power ups", "Icon/Powerups"}}) {
    // An empty kind uses up no line: 500 coins, 0 gems and 3 power-ups fill the first line with
    // "+500 Coins" and the second with "+3 Power ups".
    if (amount <= 0) continue;
    tile.Find(picture).SetActive(true);
    line->SetText(fmt::format("+{} {}", amount, name));
    line++->SetActive(true);
  }
  tile.Find("valuePack").SetActive(pack.isValuePack);
  if (const Product* product = IAPManager::instance->FindProduct(pack.id)) {
    tile.Find("Buy/Text").SetText(product->localizedPriceString);
  }
  // The id is copied because the handler outlives this call's reference to the pack.
  for (const char* button : {"bg", "Buy"}) OnClick(tile.Find(button), [this, id = pack.id] { BuyOffer(id); });
}

void Offers::BuyOffer(const std::string& id) {
  Log::Info("Initiate Buy {}", id);
  IAPManager::instance->BuyMixPack(id);
}

}  // namespace bingo::economy
