// How one city's collection is shown: its host, its title, its shadow cards and its charm.
#pragma once

#include <string>
#include <vector>

namespace bingo::core {
class JsonView;
}

namespace bingo::progression {

// Pictures are resource paths. The card lists are indexed by slot, 0 to 2.
struct CollectionItem {
  int cityModelId = 0;
  std::string itemName;  // the host's name
  std::string iconUnlocked, iconLocked;
  std::string titleUnlocked, titleLocked;
  int StarUnlockingCount = 0;
  bool seasonal = false;

  std::vector<std::string> cardsUnlocked, cardsLocked, cardsIcon;
  std::vector<std::string> cardName, cardDescp;
  std::vector<int> cardUnlockReward;  // gems

  // A city without a charm has only the locked icon.
  std::string passivePoweupName;
  std::string passivePowerupIconUnlocked, passivePowerupIconLocked;
  std::string passivePowerupDescp;
  int passivePowerupCost = 0;

  // An entry of data/collections, completed from the configuration and data/shadow_cards.
  static CollectionItem Read(const core::JsonView& json);

  bool HasCharm() const { return !passivePoweupName.empty(); }
  int ShadowCardId(int slot) const;
  // "5 Stars".
  std::string StarsToUnlock() const;
  // "62.5 % Completed", for the current player.
  std::string GetCompletePercent() const;
};

// Every city's record, seasonal ones included, in model-id order.
const std::vector<CollectionItem>& CollectionItems();
// Null for a city that has none.
const CollectionItem* GetCollectionItemByCityModelId(int cityModelId);

}  // namespace bingo::progression
