// The first page of a new gift request: the item, for a power-up its kind, and the tier.
#pragma once

#include <string>

#include "online/gifts/gift_catalogue.h"
#include "platform/engine/component.h"

namespace bingo::online {

class GiftPicker : public Component {
 public:
  // Moves on from what is chosen. True once the gift is settled; false when a power-up's tier is still to
  // come.
  bool Next();
  // Shows every kind's and tier's label as unchosen; the choices and the button stay as they are.
  void DimLabels();

  // "Coins", "Gems", "Powerup" while the kind is being chosen, then the power-up's name.
  std::string reqSelctedGift = "Coins";
  // The tier and its quantity.
  int reqGiftAmount = 1;
  std::string strGiftAmount;

 protected:
  void Awake() override;

 private:
  void SelectGiftItem(const std::string& item);
  // Unchooses every kind and tier, and hides the button that moves on.
  void ClearChoices();
  void AddChoice(const Node& panel, const std::string& text, const std::string& picture);
  void AddTiers(const Node& panel, const GiftKind& kind);
  void ShowPanel(const Node& shown) const;
  void ShowPowerupTiers(const GiftKind& kind);

  Node btnNext;
  Node coinTiers;
  Node gemTiers;
  Node powerupKinds;
  Node powerupTiers;
};

}  // namespace bingo::online
