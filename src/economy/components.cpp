#include "economy/components.h"

#include "economy/offers/offers.h"
#include "economy/purchases/iap_manager.h"
#include "economy/store/store_buy_item.h"
#include "economy/store/store_center.h"
#include "economy/store/store_confirmation_popup.h"

namespace bingo::economy {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<IAPManager>("IAPManager");
  registry.Add<Offers>("Offers");
  registry.Add<StoreCenter>("StoreCenter");
  registry.Add<StoreBuyItem>("StoreBuyItem");
  registry.Add<StoreConfirmationPopup>("StoreConfirmationPopup");
}

}  // namespace bingo::economy
