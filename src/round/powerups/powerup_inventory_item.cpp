/*
 * Writes one power-up's texts, price, count and cap into the row's named child nodes, and opens
 * the store's Items tab from its button.
 */
#include "round/powerups/powerup_inventory_item.h"

#include <fmt/format.h>

#include "core/common/enumerators.h"
#include "core/menu/menu.h"

namespace bingo::round {

void PowerupInventoryItem::Awake() { OnClick(Find("Store"), GoToStore); }

void PowerupInventoryItem::SetPowerupInventoryItem(core::PowerupType kind, int amount, int cap) {
  Find("Title").SetText(GetTitle(kind));
  Find("Description").SetText(GetDescription(kind));
  Find("CostToUse").SetText(std::to_string(PriceOf(kind)));
  Find("AmountAvailable").SetText(fmt::format("You have {}", amount));
  Find("MAX_Amount").SetText(fmt::format("MAX {}", cap));
  // The picture goes by the kind's number: kind 2 loads "Items/Powerups/Charged2", so renumbering
  // the kinds changes which picture shows.
  Find("PowerupImage").SetPicture(fmt::format("Items/Powerups/Charged{}", static_cast<int>(kind)));
}

void PowerupInventoryItem::GoToStore() {
  core::Menu::Current()->OpenStore(static_cast<int>(core::Enumerators::StoreTab::Items));
}

}  // namespace bingo::round
