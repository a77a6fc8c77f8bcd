// The bar's pick menu, where a power-up is made the next one or bought on the spot.
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "round/powerups/powerup_menu_item.h"
#include "round/powerups/powerup_system.h"

namespace bingo::round {

using core::PlayerProfile;
using core::SoundManager;

// Called from Awake once transformHolder is set. The button that opens the menu is bound there,
// the two ways to close it here.
void PowerupSystem::BindPowerupMenu() {
  menu = transformHolder.Find("PowerupSelectMenu");
  menuBackdrop = transformHolder.Find("BG");
  OnClick(menu.Find("Close"), [this] { ClosePowerupMenu(); });
  OnClick(menuBackdrop, [this] { ClosePowerupMenu(); });
}

void PowerupSystem::OpenPowerupMenu() {
  SoundManager::Instance->PlayClickSound();
  // The backdrop's active flag is the menu's open state, so a second press of the menu button
  // closes it.
  if (menuBackdrop.ActiveSelf()) return ClosePowerupMenu();
  RefreshPowerupMenu();
  menuBackdrop.SetActive(true);
  menu.Trigger("enter");
}

void PowerupSystem::ClosePowerupMenu() {
  // Reset calls this whether or not the menu is open; without the test a closed menu would get the
  // "exit" trigger.
  if (!menuBackdrop.ActiveSelf()) return;
  menuBackdrop.SetActive(false);
  menu.Trigger("exit");
}

void PowerupSystem::RefreshPowerupMenu() {
  for (const Node& entry : menu.Children()) {
    // Children without a PowerupMenuItem are passed over.
    if (const auto item = entry.GetComponent<PowerupMenuItem>()) item->Refresh(NextPowerupType);
  }
}

void PowerupSystem::PowerupSelect(core::PowerupType kind) {
  // The menu is still on screen while it slides away.
  if (!menuBackdrop.ActiveSelf()) return;
  const PlayerProfile& profile = *PlayerProfile::Instance;
  if (profile.PowerupCount[kind] < 1) {
    if (profile.Gems < PriceOf(kind)) {
      return core::Menu::Current()->OpenStore(static_cast<int>(core::Enumerators::StoreTab::Items));
    }
    // Buying comes before MakeNext, which needs the new count. `profile` is a reference, so a kind
    // with 0 owned is passed on below as 1.
    PayForStockChange(kind, 1);
  }
  SoundManager::Instance->PlayClickSound();
  queue->MakeNext(kind, profile.PowerupCount[kind]);
  // Sets NextPowerupType, which RefreshPowerupMenu then shows as selected, so the two calls must
  // stay in this order.
  UpdatePowerupButton();
  RefreshPowerupMenu();
  ClosePowerupMenu();
}

}  // namespace bingo::round
