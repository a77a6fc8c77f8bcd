// The app store: a catalogue of consumable products, bought with real money.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/services/service.h"

namespace bingo::inline platform {

struct Product {
  std::string id;
  bool availableToPurchase = false;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

struct Purchase {
  std::string transactionId;
  Product product;
};

enum class PurchaseProcessingResult { Complete, Pending };

// Called on the main thread, on a later frame than the request.
class PurchaseListener {
 public:
  virtual void OnInitialized(std::vector<Product> catalogue) = 0;
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // The player has paid. A purchase left pending is offered again, also after a restart.
  virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, std::string_view reason) = 0;

 protected:
  virtual ~PurchaseListener() = default;
};

class Purchasing {
 public:
  virtual ~Purchasing() = default;

  virtual void Initialize(const std::vector<std::string>& productIds, Ref<PurchaseListener> listener) = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  // False on a store that has no restore. Restored purchases arrive through ProcessPurchase.
  virtual bool RestoreTransactions(std::function<void(bool started)> done) = 0;
  virtual std::string PlatformName() const = 0;
};

}  // namespace bingo::inline platform
