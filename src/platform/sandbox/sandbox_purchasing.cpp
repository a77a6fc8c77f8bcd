#include "platform/sandbox/sandbox_purchasing.h"

#include <nlohmann/json.hpp>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/resources.h"
#include "platform/sandbox/service_dialog.h"
#include "platform/services/connectivity.h"
#include "platform/services/settings_store.h"

namespace bingo::inline platform {
namespace {

using nlohmann::json;

// What has been paid for and not yet delivered: product ids by transaction id.
constexpr char kPendingKey[] = "sandbox.pendingPurchases";
constexpr char kDamagedKey[] = "sandbox.damagedPurchases";
constexpr double kProbeSeconds = 8;
constexpr double kOfferAgainSeconds = 1;

json LoadPending() {
  const std::string text = Settings().GetString(kPendingKey);
  if (text.empty()) return json::object();
  json pending = json::parse(text, nullptr, false);
  if (pending.is_object()) return pending;
  // Set aside rather than written over by the next purchase: what was paid for may still be read from it.
  Log::Error("The pending purchases could not be read; they are kept under {}", kDamagedKey);
  Settings().SetString(kDamagedKey, text);
  Settings().SetString(kPendingKey, "{}");
  Settings().Flush();
  return json::object();
}

}  // namespace

void SandboxPurchasing::Initialize(const std::vector<std::string>& productIds,
                                   Ref<PurchaseListener> listener) {
  listener_ = listener;
  MainThread::Post(WhileAlive([this, productIds] {
    const json prices = json::parse(Resources::Text("data/sandbox/prices").value_or(""), nullptr, false);
    if (!prices.is_object()) return listener_->OnInitializeFailed("NoProductsAvailable");
    std::vector<Product> catalogue;
    for (const std::string& id : productIds) {
      const double price = prices.value(id, 0.0);
      catalogue.push_back(products_[id] = {id, price > 0, fmt::format("${:.2f}", price), price, "USD"});
    }
    listener_->OnInitialized(std::move(catalogue));
    OfferPending();
  }));
}

void SandboxPurchasing::InitiatePurchase(const Product& product) {
  // One sheet at a time, however fast the button is pressed.
  if (std::exchange(buying_, true)) return;
  Service<Connectivity>().Probe(kProbeSeconds, WhileAlive([this, product](bool online) {
                                  online ? ShowSheet(product) : Fail(product, "PurchasingUnavailable");
                                }));
}

void SandboxPurchasing::ShowSheet(const Product& product) {
  ServiceDialog::Open("PurchaseSheet", {{"product", product.id}, {"price", product.localizedPriceString}},
                      WhileAlive([this, product](bool confirmed, const Node&) {
                        confirmed ? Pay(product) : Fail(product, "UserCancelled");
                      }));
}

void SandboxPurchasing::Pay(const Product& product) {
  json pending = LoadPending();
  pending[fmt::format("{}-{}", Calendar::UtcNow().ticks, pending.size())] = product.id;
  Settings().SetString(kPendingKey, pending.dump());
  Settings().Flush();
  buying_ = false;
  OfferPending();
}

void SandboxPurchasing::Fail(const Product& product, std::string_view reason) {
  buying_ = false;
  listener_->OnPurchaseFailed(product, reason);
}

void SandboxPurchasing::OfferPending() {
  const json offered = LoadPending();
  json left = offered;
  for (const auto& [transaction, id] : offered.items()) {
    const auto product = products_.find(id.is_string() ? id.get<std::string>() : "");
    if (product == products_.end()) {
      if (unsold_.insert(transaction).second)
        Log::Error("Purchase {} is of {}, which the store does not sell; it is kept", transaction, id.dump());
      continue;
    }
    if (listener_->ProcessPurchase({transaction, product->second}) == PurchaseProcessingResult::Complete) {
      left.erase(transaction);
      Settings().SetString(kPendingKey, left.dump());
    }
  }
  // The game has flushed the credit; the delivery must reach the disk as surely, or a power cut would
  // deliver it again.
  if (left.size() < offered.size()) Settings().Flush();
  if (!left.empty() && !std::exchange(offerPlanned_, true))
    OfferAgainAt(Time::RealNow() + kOfferAgainSeconds);
}

void SandboxPurchasing::OfferAgainAt(double realTime) {
  MainThread::Post(WhileAlive([this, realTime] {
    if (Time::RealNow() < realTime) return OfferAgainAt(realTime);
    offerPlanned_ = false;
    OfferPending();
  }));
}

}  // namespace bingo::inline platform
