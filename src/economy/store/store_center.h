// The store: coins for money, gems for coins, power-ups for gems, and the special offer.
#pragma once

#include "core/tuning/purchase_item.h"
#include "platform/engine/component.h"

namespace bingo::economy {

class StoreCenter : public Component {
 public:
  // The tab is a StoreTab.
  void SelectTab(int tab);
  void ShowSpecialOfferInShop();
  void SpecialOfferPurchase();
  void CancelUpdateTimer() { CancelInvoke(&StoreCenter::UpdateTimer); }
  // Once it has finished opening.
  bool StoreCenterCanBeClosed() const { return node().CurrentClip() == "DoneAnimating"; }
  void Confirm(const core::PurchaseItem& item);

 protected:
  void Awake() override;
  void Start() override { SetUpScaler(); }
  void Update() override;

 private:
  void SetUpScaler();
  void OnProbeAnswer(bool connected);
  void OnOfferPaid();
  void SpecialOffer();
  void UpdateTimer();
  void FillLists();
  void Fill(int tab, const char* tileTemplate, const std::vector<core::PurchaseItem>& items, int firstIndex);

  std::vector<Node> storeTabs;
  std::vector<Node> storeTabPanel;
  Node specialOffer;
  bool bShowOffer = false;
  bool connectedToInternet = false;
  // The offer's coins are in the record, and the counter waits for the advertisement to go.
  bool offerCoinsHeld_ = false;
};

}  // namespace bingo::economy
