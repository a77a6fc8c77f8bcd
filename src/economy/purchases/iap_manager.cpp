/*
 * Starts purchases with the store and turns each delivered one into coins, gems, power-ups or
 * spins. Start asks for the catalogue, and until OnInitialized has stored it, purchases and
 * restores are refused. Starting a purchase credits nothing: the store reports back through
 * ProcessPurchase, which credits a transaction unless the record already holds its id. Pending is
 * the answer whenever the credit or the saving did not succeed, so that the store offers the
 * purchase again.
 */
#include "economy/purchases/iap_manager.h"

#include "core/common/game_const.h"
#include "core/menu/menu.h"
#include "core/menu/powerup_bar.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "economy/purchases/credited_purchases.h"
#include "economy/purchases/product_credit.h"
#include "online/social/fb_helper.h"
#include "platform/services/settings_store.h"

namespace bingo::economy {

using core::PlayerProfile;

void IAPManager::Awake() {
  // The first manager stays across scenes; a later copy removes itself and leaves the shared
  // instance alone.
  if (instance) return node().Destroy();
  instance = this;
  node().KeepAcrossScenes();
}

void IAPManager::InitializePurchasing() {
  Log::Info("Inside Initialize Purchasing");
  if (IsInitialized()) return Log::Info("IAP Initialised");
  Service<Purchasing>().Initialize(ProductIds(), this);
}

// The result points into `products`, which OnInitialized replaces, so it is for immediate use and
// not for keeping.
const Product* IAPManager::FindProduct(std::string_view id) const {
  for (const Product& product : products) {
    if (product.id == id && product.availableToPurchase) return &product;
  }
  return nullptr;
}

void IAPManager::BuyMultiSpin() { BuyProductID(core::GameConst::MULTI_SPIN); }

void IAPManager::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) return Log::Warning("BuyProductID FAIL. Not initialized.");
  const Product* product = FindProduct(productId);
  if (!product) {
    return Log::Warning(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  Log::Info("Purchasing product asychronously: '{}'", product->id);
  Service<Purchasing>().InitiatePurchase(*product);
}

void IAPManager::RestorePurchases() {
  if (!IsInitialized()) return Log::Warning("RestorePurchases FAIL. Not initialized.");
  // The return value says whether the platform can restore at all; the callback reports on the
  // restore itself.
  const bool supported = Service<Purchasing>().RestoreTransactions([](bool started) {
    Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
              started ? "True" : "False");
  });
  if (supported) return Log::Info("RestorePurchases started ...");
  Log::Warning("RestorePurchases FAIL. Not supported on this platform. Current = {}",
               Service<Purchasing>().PlatformName());
}

void IAPManager::OnInitialized(std::vector<Product> catalogue) {
  Log::Info("OnInitialized: PASS");
  initialized = true;
  products = std::move(catalogue);
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
  Log::Warning("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void IAPManager::OnPurchaseFailed(const Product& product, std::string_view reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Purchase& purchase) {
  // Without a record there is nothing to credit, so the purchase is left for a later delivery.
  if (!PlayerProfile::Instance) return PurchaseProcessingResult::Pending;
  if (!WasCredited(*PlayerProfile::Instance, purchase.transactionId)) {
    // A pack of several kinds and its id in one write: a kill between two would lose the rest for good.
    const PlayerProfile::SavedTogether together;
    if (!Credit(purchase)) return PurchaseProcessingResult::Pending;
  }
  // Runs for an already credited transaction too: an earlier attempt may have changed the record
  // but failed to store it.
  const bool saved = PlayerProfile::SaveUserToMemory();
  // Complete ends the store's offers of this purchase, so both the save and the flush must succeed
  // first.
  return saved && Settings().Flush() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

bool IAPManager::Credit(const Purchase& purchase) {
  const Product& product = purchase.product;
  const auto menu = core::Menu::Current();
  // These checks and the lookup below come before any change to the record, so false means that
  // nothing was credited.
  if (!menu || !core::GameSettings::instance) return false;
  const auto credit =
      CreditFor(product.id, core::GameSettings::instance->CoinItems, core::OfferConfig::Instance->MixPack);
  if (!credit) {
    // insert reports true only for a new id, so a product that keeps being delivered is logged
    // once and not each time.
    if (reportedUnknown.insert(product.id).second) {
      Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '{}'", product.id);
    }
    return false;
  }

  online::FBHelper::Instance->LogIAPEvent(static_cast<float>(product.localizedPrice), product.isoCurrencyCode,
                                          product.id);
  Log::Info("ProcessPurchase: PASS. Product: '{}'", product.id);
  core::SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/purchaseSFX");
  PlayerProfile& player = *PlayerProfile::Instance;
  // Nothing below this point returns false, so an id in the record goes together with its credit.
  RememberCredited(player, purchase.transactionId);
  if (credit->coins > 0) menu->UpdateCoin(credit->coins, true, player.Coins);
  if (credit->gems > 0) menu->UpdateGem(credit->gems, true, player.Gems);
  for (int kind = 0; kind < core::kPowerupKinds; ++kind)
    player.PowerupCount.Add(kind, credit->powerups[kind]);
  // Looking at the last kind is enough: AddPack gives it at least as much as the others, so when
  // it is zero they are too. A single power-up goes to it.
  if (const auto bar = Scene::Find<core::PowerupBar>(); bar && credit->powerups.back() > 0)
    bar->UpdatePowerUpList();
  if (credit->spins) {
    // Set to the maximum, not added to the spins that are left.
    player.wheelSpinCount = core::GameConst::MAX_AMOUNT_OF_FREE_SPINS;
    MultiSpinBought.Raise();
  }
  return true;
}

}  // namespace bingo::economy
