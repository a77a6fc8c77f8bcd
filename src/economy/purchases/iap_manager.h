// Starts real-money purchases and credits them. One lives for the whole run.
#pragma once

#include <set>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/services/purchasing.h"

namespace bingo::economy {

class IAPManager : public Component, public PurchaseListener {
 public:
  static inline RunLocal<Ref<IAPManager>> instance;
  // The record holds the bought spins by now; a wheel on screen should show them.
  static inline Event<> MultiSpinBought;

  void InitializePurchasing();
  bool IsInitialized() const { return initialized; }
  // Null for a product that the store does not sell, and before it has answered.
  const Product* FindProduct(std::string_view id) const;

  void BuyCoinPack(std::string_view packName) { BuyProductID(packName); }
  void BuyMixPack(std::string_view packName) { BuyProductID(packName); }
  void BuyMultiSpin();
  void BuyProductID(std::string_view productId);
  void RestorePurchases();

  void OnInitialized(std::vector<Product> catalogue) override;
  void OnInitializeFailed(std::string_view reason) override;
  // Complete only once everything is credited and safely stored.
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const Product& product, std::string_view reason) override;

 protected:
  void Awake() override;
  void Start() override { InitializePurchasing(); }

 private:
  bool Credit(const Purchase& purchase);

  bool initialized = false;
  std::vector<Product> products;
  std::set<std::string> reportedUnknown;
};

}  // namespace bingo::economy
