// One tile of the store.
#pragma once

#include "core/common/enumerators.h"
#include "core/tuning/purchase_item.h"
#include "platform/engine/component.h"

namespace bingo::economy {

class StoreCenter;

class StoreBuyItem : public Component {
 public:
  // The index is the tile's running number: gem tiles count on from the number of coin tiles,
  // while power-up tiles start again at 0.
  void Init(const core::PurchaseItem& prop, int index);
  void Purchase();

  core::PurchaseItem ItemProperties;

 private:
  void BuyGems();
  void BuyPowerups();
  void SendTo(core::Enumerators::StoreTab tab, std::string_view message);

  Ref<StoreCenter> store;
};

}  // namespace bingo::economy
