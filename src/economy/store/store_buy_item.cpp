/*
 * Shows one store item and carries out its purchase. Init fills in the labels and ties the button
 * to Purchase, which hands packs sold for money to IAPManager and settles gems and powerups here.
 * Those two check the balance first and the cap second, and only then change the profile and have
 * the store confirm. A balance that is too low sends the player to the tab that sells the missing
 * currency.
 */
#include "economy/store/store_buy_item.h"

#include "core/common/game_const.h"
#include "core/common/text_forms.h"
#include "core/config/game_config.h"
#include "core/menu/menu.h"
#include "core/menu/powerup_bar.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/toast/powerup_toast.h"
#include "economy/purchases/iap_manager.h"
#include "economy/store/store_center.h"

namespace bingo::economy {

using core::BuyWith;
using core::GetGormattedAmount;
using core::Menu;
using core::PlayerProfile;
using StoreTab = core::Enumerators::StoreTab;

void StoreBuyItem::Init(const core::PurchaseItem& prop, int index) {
  ItemProperties = prop;
  store = node().GetComponentInParent<StoreCenter>();
  node().SetName(std::to_string(index));
  Find("Image").SetPicture(prop.icon);
  OnClick(Find("Purchase"), [this] { Purchase(); });

  std::string price = GetGormattedAmount(static_cast<int>(prop.price));
  // buyWith names what is paid, and the amount is what the player gets: an item paid for with
  // coins gives gems.
  if (prop.buyWith == BuyWith::Money) {
    const Product* product = IAPManager::instance->FindProduct(prop.itemName);
    // Without a product there is no price to show, and the button is switched off below.
    price = product ? product->localizedPriceString : "Unavailable";
    Log::Info("localized Price String: {}", price);
    Find("Purchase").SetInteractable(product != nullptr);
    Find("Amount").SetText(GetGormattedAmount(prop.amount) + " Coins");
  } else if (prop.buyWith == BuyWith::Coins) {
    Find("Amount").SetText(GetGormattedAmount(prop.amount) + " Gems");
  } else {
    Find("Amount").SetText(std::to_string(prop.amount));
    Find("Name").SetText(prop.itemName);
    Find("Inventory")
        .SetText(fmt::format("You have {}", PlayerProfile::Instance->PowerupCount[prop.powerupType]));
  }
  Find("Purchase").SetText(price);
}

void StoreBuyItem::Purchase() {
  core::SoundManager::Instance->PlayClickSound();
  Log::Info("{}", ItemProperties.Name());
  if (ItemProperties.buyWith == BuyWith::Money) {
    Log::Info("{}........", ItemProperties.Name());
    IAPManager::instance->BuyCoinPack(ItemProperties.itemName);
  } else if (ItemProperties.itemName == "Gems") {
    // Chosen by the item's name, not by buyWith: a gem item under another name would be charged in
    // gems as a powerup.
    BuyGems();
  } else {
    BuyPowerups();
  }
}

void StoreBuyItem::BuyGems() {
  const core::PurchaseItem& item = ItemProperties;
  const PlayerProfile& player = *PlayerProfile::Instance;
  // A double holds each int exactly; as a float, 16777217 coins would round to 16777216.
  if (double{item.price} > player.Coins) return SendTo(StoreTab::Coins, "Buy Coins to Buy Gems");
  // Subtracting from the cap avoids an overflow in the sum. With a cap of 100 and a pack of 30, 70
  // gems still pass and 71 do not.
  if (player.Gems > core::GameConst::MAX_GEMS - item.amount) return Menu::Current()->ShowMaxGemPopUp();
  Menu::Current()->UpdateCoin(static_cast<int>(item.price), false, player.Coins);
  Menu::Current()->UpdateGem(item.amount, true, player.Gems);
  store->Confirm(item);
}

void StoreBuyItem::BuyPowerups() {
  const core::PurchaseItem& item = ItemProperties;
  PlayerProfile& player = *PlayerProfile::Instance;
  if (double{item.price} > player.Gems) return SendTo(StoreTab::Gems, "Buy Gems to Buy Powerups");
  const auto kind = static_cast<std::size_t>(item.powerupType);
  const std::vector<int>& caps = core::GameConfig::Instance->MaxPowerUp;
  // A type without a cap cannot be bought. As kind is unsigned, a negative type turns into a huge
  // index and ends here too.
  if (kind >= caps.size()) return;
  if (player.PowerupCount[kind] >= caps[kind]) {
    Menu::Current()->ShowMaxPowerUpPrefab(item.itemName);
    return Scene::Find<core::PowerupToast>()->ShowCommonMessageToast(
        "Reached max quantity for this Powerup.");
  }
  // Before the charge, whose save then holds both.
  player.PowerupCount.Add(kind, item.amount);
  Menu::Current()->UpdateGem(static_cast<int>(item.price), false, player.Gems);
  // Read back from the profile after the purchase, so the label shows the new count.
  Find("Inventory").SetText(fmt::format("you have {}", player.PowerupCount[kind]));
  // The bar is optional; where the scene has one, it has to be told of the new count.
  if (const auto bar = Scene::Find<core::PowerupBar>()) bar->UpdatePowerUpList();
  store->Confirm(item);
}

void StoreBuyItem::SendTo(StoreTab tab, std::string_view message) {
  store->SelectTab(static_cast<int>(tab));
  Scene::Find<core::PowerupToast>()->ShowCommonMessageToast(message);
}

}  // namespace bingo::economy
