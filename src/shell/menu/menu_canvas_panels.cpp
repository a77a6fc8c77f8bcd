// The screens that the menu opens between its bars, and closing whatever is on top.
#include "core/popups/popup_left_to_right.h"
#include "core/popups/shield.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/ad_manager.h"
#include "economy/store/store_center.h"
#include "economy/wheels/lucky_wheel_manager.h"
#include "progression/profile/user_profile.h"
#include "round/powerups/powerup_inventory.h"
#include "shell/menu/menu_canvas.h"
#include "shell/menu/menu_hints.h"

namespace bingo::shell {
namespace {

using core::PopupCenter;
using core::PopupLeftToRight;
using core::SoundManager;
using economy::AdManager;
using progression::UserProfile;

// Looks at direct children only and does not stop at the first match, so the last open sibling
// wins: with the first and third of three open, the third is returned. The result is empty when
// none is open.
Ref<PopupCenter> TopPopup(const Node& menu) {
  Ref<PopupCenter> top;
  for (const Node& child : menu.Children()) {
    if (const auto popup = child.GetComponent<PopupCenter>(); popup && popup->IsOpen()) top = popup;
  }
  return top;
}

}  // namespace

Node MenuCanvas::Create(const char* prefab, const Properties& properties) {
  return node().Instantiate(node().Get<std::string>(prefab), properties);
}

Node MenuCanvas::CreatePanel(const char* prefab, bool& isOpen) {
  SoundManager::Instance->PlayClickSound();
  const Node panel = Create(prefab, {{"modal", false}});
  // The handler keeps a reference to the flag, so `isOpen` must outlive the panel: pass a member
  // of the menu, not a local variable.
  panel.GetComponent<PopupCenter>()->Closing.Add(this, [&isOpen] { isOpen = false; });
  isOpen = true;
  // Called once the panel is among the menu's children, so that the shield is arranged with the
  // panel in place.
  core::ArrangeShield(node());
  return panel;
}

// Only a store that is flagged open, found in the scene and unwilling to close gives false. A set
// flag without a store does not block closing.
bool MenuCanvas::CanClosePopups() const {
  const auto store = Scene::Find<economy::StoreCenter>();
  return !isStoreOpen || !store || store->StoreCenterCanBeClosed();
}

void MenuCanvas::CloseTopPopup() {
  if (!CanClosePopups()) return;
  const auto panel = node().GetComponentInChildren<PopupLeftToRight>();
  Log::Info("Close Top PopUp Left = {}", !panel || panel->bLeft);
  // The side panel goes before any popup, but only once it has settled on screen: one sliding in stays.
  if (panel && !panel->bLeft && !panel->bInTransition) return panel->Close();
  const auto popup = TopPopup(node());
  if (!popup) return;
  // Hidden before it is closed, so it leaves the screen whatever the closing call still has to do.
  popup->node().SetActive(false);
  // Closing the welcome popup collects its gems and coins. Both the menu's flag and the popup's
  // own property are needed, so another popup on top during the welcome is simply closed.
  return isWelcomePopUp && popup->node().Get<bool>("isWelcomePopUp") ? popup->CollectGemsAndCoin()
                                                                     : popup->Close();
}

bool MenuCanvas::HasPanelOpen() const {
  // The wheel is kept after its first use, so it is judged by being active, not by existing.
  if (isPopup || sideMenu_.IsOpen() || (fortuneWheel && fortuneWheel.ActiveSelf())) return true;
  for (const Node& child : node().Children()) {
    if (const auto popup = child.GetComponent<PopupCenter>(); popup && popup->IsOpen()) return true;
    // Out of view a side panel is inactive.
    if (child.GetComponent<PopupLeftToRight>() && child.ActiveSelf()) return true;
  }
  return false;
}

void MenuCanvas::OpenStore(int tab) {
  Log::Info("Open Store 1.....");
  Log::Info("Open Store 2.....");
  if (MenuHints::HoldsPanels()) return;
  // Read before CloseTopPopup, which can clear the flag. Read afterwards, a tap on an open store
  // would close it and open it again; as it is, the button works as a toggle.
  const bool wasOpen = isStoreOpen;
  CloseTopPopup();
  if (wasOpen) return;
  const auto store = CreatePanel("storePrefab", isStoreOpen).GetComponent<economy::StoreCenter>();
  if (core::PlayerProfile::Instance->Gems <= 0) store->ShowSpecialOfferInShop();
  store->SelectTab(tab);
  Log::Info("Open Store 3.....");
  // Reached only when a store has really been opened, so closing one does not count as using it.
  MenuHints::FeatureUsed(MenuHints::Feature::Store);
}

void MenuCanvas::OpenPowerupInventory() {
  // The same toggle as in OpenStore, so the flag has to be read before the close.
  const bool wasOpen = isPowerupInventoryOpen;
  CloseTopPopup();
  if (wasOpen) return;
  const Node inventory = CreatePanel("powerupPrefab", isPowerupInventoryOpen);
  inventory.GetComponent<round::PowerupInventory>()->InitPowerupInventory();
  OnClick(inventory.Find("Limits"), [this] { ShowInGamePowerUpBuyPrefab(); });
  Log::Info("Open Inventory");
}

void MenuCanvas::OpenUserProfile() {
  if (MenuHints::HoldsPanels()) return;
  UpdateFBStatus();
  MenuHints::FeatureUsed(MenuHints::Feature::You);
  const auto panel = Find("UserProfile").GetComponent<PopupLeftToRight>();
  // A panel still sliding ignores the tap, because `bLeft` is about to be used to tell open from
  // closed.
  if (panel->bInTransition) return;
  SoundManager::Instance->PlayClickSound();
  UpdateNotificationCounter();
  const bool wasOpen = !panel->bLeft;
  CloseTopPopup();
  // If the store refused to close, its flag is still set and the profile stays shut.
  if (wasOpen || isStoreOpen) return;
  panel->Open();
  panel->node().GetComponent<UserProfile>()->SelectTabs(UserProfile::kStatistics);
}

// No open flag is kept, so this does not toggle: each call creates a gift centre after closing
// what was on top.
void MenuCanvas::OpenGiftCenter() {
  CloseTopPopup();
  Create("giftCenterPrefab");
}

void MenuCanvas::ShowFortuneWheelPanel() {
  SoundManager::Instance->PlayShadowCard();
  // An ad for the spin is requested only when none has been set up, so opening the wheel
  // repeatedly does not repeat the request.
  if (!AdManager::HasRewardedAdBeenInstantiated(AdManager::RewardType::Spin)) {
    AdManager::RequestRewardAd(AdManager::RewardType::Spin);
  }
  if (!fortuneWheel) {
    // Hidden at first: the wheel reads `freeSpin` as it is enabled.
    fortuneWheel = Create("fortuneWheel", {{"visible", false}});
    fortuneWheel.SetName("FortuneWheel(Clone)");
    fortuneWheel.SetSiblingIndex(5);
  }
  // Worked out at each opening, since the free spin may have been used or come back since the
  // wheel was created.
  fortuneWheel.GetComponent<economy::LuckyWheelManager>()->freeSpin = IsFreeSpinAvailable();
  fortuneWheel.SetActive(true);
}

}  // namespace bingo::shell
