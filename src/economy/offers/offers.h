// Fills the two deal popups with the cloud's offer packs.
#pragma once

#include "core/config/offer_config.h"
#include "platform/engine/component.h"

namespace bingo::economy {

class Offers : public Component {
 public:
  // Every active pack that the store sells.
  void initOffers();
  // The first active pack for new players.
  void InitNewPlayerDeal();
  void BuyOffer(const std::string& id);

 private:
  void AddTile(const core::MixPack& pack);
};

}  // namespace bingo::economy
