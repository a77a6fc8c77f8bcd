// An app store that charges nothing. Its prices are in assets/data/sandbox/prices.json.
#pragma once

#include <map>
#include <set>

#include "platform/services/purchasing.h"

namespace bingo::inline platform {

class SandboxPurchasing : public Purchasing, public Mortal {
 public:
  void Initialize(const std::vector<std::string>& productIds, Ref<PurchaseListener> listener) override;
  void InitiatePurchase(const Product& product) override;
  bool RestoreTransactions(std::function<void(bool)>) override { return false; }
  std::string PlatformName() const override { return "Sandbox"; }

 private:
  void ShowSheet(const Product& product);
  void Pay(const Product& product);
  void Fail(const Product& product, std::string_view reason);
  void OfferPending();
  void OfferAgainAt(double realTime);

  Ref<PurchaseListener> listener_;
  std::map<std::string, Product> products_;
  // Pending transactions of products the catalogue lacks, already reported.
  std::set<std::string> unsold_;
  bool buying_ = false;
  bool offerPlanned_ = false;
};

}  // namespace bingo::inline platform
