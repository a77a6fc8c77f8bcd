/*
 * Binds the economy's component classes to the names under which the registry knows them. Nothing
 * is created here: a component does its own setup later in Awake or Start, as IAPManager does when
 * it sets its shared instance. The names are plain strings that the compiler does not check
 * against the classes, so renaming a class does not rename its entry.
 */
#include "economy/components.h"

#include "economy/casino/casino_generic_button.h"
#include "economy/casino/casino_mini_game_manager.h"
#include "economy/casino/casino_options_menu.h"
#include "economy/casino/scratcher_item.h"
#include "economy/casino/scratcher_manager.h"
#include "economy/offers/offers.h"
#include "economy/purchases/iap_manager.h"
#include "economy/slots/slot_game.h"
#include "economy/slots/slot_mini_game.h"
#include "economy/slots/uisg_reel.h"
#include "economy/slots/vorn_object_pool.h"
#include "economy/store/store_buy_item.h"
#include "economy/store/store_center.h"
#include "economy/store/store_confirmation_popup.h"
#include "economy/wheels/casino_wheel_manager.h"
#include "economy/wheels/lucky_wheel_manager.h"
#include "economy/wheels/wheel.h"
#include "economy/wheels/wheel_prize_generator.h"

namespace bingo::economy {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<IAPManager>("IAPManager");
  registry.Add<Offers>("Offers");
  registry.Add<StoreCenter>("StoreCenter");
  registry.Add<StoreBuyItem>("StoreBuyItem");
  registry.Add<StoreConfirmationPopup>("StoreConfirmationPopup");
  registry.Add<CasinoGenericButton>("CasinoGenericButton");
  registry.Add<CasinoMiniGameManager>("CasinoMiniGameManager");
  registry.Add<CasinoOptionsMenu>("CasinoOptionsMenu");
  registry.Add<ScratcherItem>("ScratcherItem");
  registry.Add<ScratcherManager>("ScratcherManager");
  registry.Add<SlotMiniGame>("SlotMiniGame");
  // The name leaves out the Vorn namespace, so the string alone does not tell such a class from
  // one in the outer namespace.
  registry.Add<Vorn::SlotGame>("SlotGame");
  registry.Add<Vorn::UISGReel>("UISGReel");
  registry.Add<Vorn::VornObjectPool>("VornObjectPool");
  registry.Add<CasinoWheelManager>("CasinoWheelManager");
  registry.Add<LuckyWheelManager>("LuckyWheelManager");
  registry.Add<Wheel>("Wheel");
  registry.Add<WheelPrizeGenerator>("WheelPrizeGenerator");
  // Has no include of its own name above; its declaration arrives through one of the others.
  registry.Add<WheelPrizeItem>("WheelPrizeItem");
}

}  // namespace bingo::economy
