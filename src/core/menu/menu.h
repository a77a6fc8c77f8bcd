// What the rest of the game asks of the scene's menu: the bars, the balances and the popups.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"

namespace bingo::core {

class Menu {
 public:
  // Null in a scene without a menu, such as the splash.
  static Ref<Menu> Current() { return Scene::Find<Menu>(); }

  // The parent of popups and panels.
  virtual Node Root() const = 0;
  // True in every scene but the map.
  virtual bool InGame() const = 0;

  // --- Balances. Every change of coins or gems goes through these, with the balance before the change as
  // `currentValue`. They check nothing: the caller sees to it that the player can pay. ---
  virtual void UpdateCoin(int amount, bool bIncrement, int currentValue) = 0;
  virtual void UpdateGem(int amount, bool bIncrement, int currentValue) = 0;
  // A prize drawn at the tap and shown when its wheel or reels land: the record has the coins at once, so
  // that they are saved with the charge, while the coin counter goes on showing the balance without them. At
  // the landing, CountHeldCoin counts them up with the "+N" and the gain sound, as UpdateCoin would. A
  // counter that goes with its scene takes nothing with it: the record holds the coins.
  virtual void CreditCoinHeld(int amount) = 0;
  virtual void CountHeldCoin(int amount) = 0;
  // The same for gems.
  virtual void CreditGemHeld(int amount) = 0;
  virtual void CountHeldGem(int amount) = 0;
  // The same for the awards that such a prize unlocks: from HoldAwards on, an unlocked award is recorded at
  // once, while its toast, its sound and the badge wait until the holder calls ShowHeldAwards or is gone.
  // Awards still held when the menu goes with its scene are shown by the next scene's menu.
  virtual void HoldAwards(const Component& holder) = 0;
  virtual void ShowHeldAwards(const Component& holder) = 0;
  // Floats "+cost" above a canvas position and pays it in gems; or, `held`, counts up gems credited held.
  virtual void ShowRewardEffect(Vec2 position, int cost, bool held) = 0;

  // --- The bars ---
  virtual void UpdateXPSlider() = 0;
  // The level, its progress and the XP that the bars show: the record's, unless held. An end screen that
  // counts a round whose XP the record has already holds them at what it has counted; nullopt lets them
  // follow the record again.
  struct LevelShown {
    int level = 1;
    float progress = 0;
    int xp = 0;
  };
  virtual void HoldLevel(std::optional<LevelShown> shown) = 0;
  virtual LevelShown LevelOnShow() const = 0;
  virtual void UpdateNotificationCounter() = 0;
  virtual void UpdateFBStatus() = 0;
  virtual void LogPlayingTime() = 0;
  virtual bool IsVibrateOn() const = 0;
  virtual void ActivateAllBottomBarButton() = 0;
  virtual void ResetUserCounter() = 0;
  virtual void HideUserList() = 0;
  virtual bool IsFreeSpinAvailable() const = 0;
  virtual void ResetDailySpin() = 0;

  // --- The map's two buttons, Root().Find("SeasonalMap") and "ReturnToMainMap"; the map binds them. ---
  virtual void ShowSeasonalMapButton() = 0;
  virtual void HideSeasonalMapButton() = 0;
  virtual void ShowReturnToMainMapButton() = 0;
  virtual void HideReturnToMainMapButton() = 0;

  // --- Navigation ---
  virtual void GoToMap() = 0;
  virtual void ExitRoom() = 0;
  virtual void InstantGame() = 0;

  // --- Panels and popups ---
  // The tab is a StoreTab. Closes the store when it is open.
  virtual void OpenStore(int tab) = 0;
  virtual void OpenPowerupInventory() = 0;
  virtual void CloseTopPopup() = 0;
  // A popup or a panel is open over the screen, such as the lucky wheel or the side menu: hints give way.
  virtual bool HasPanelOpen() const = 0;
  virtual void ShowWelcomePopUp() = 0;
  virtual void ShowCityTutorial() = 0;
  virtual void ShowMaxGemPopUp() = 0;
  virtual void ShowInGamePowerUpBuyPrefab() = 0;
  // The daily bonus has been collected.
  virtual void ScheduleTimer() = 0;

  // --- These do nothing while `isPopup` is set. ---
  virtual void ShowMaxPowerUpPrefab(std::string_view powerUpName) = 0;
  virtual void ShowCharmPopUp(const Node& charm, bool state, int cost) = 0;
  virtual void ShowNotEnoughGemsPopUp(int cost) = 0;
  virtual void RateUsPopUp() = 0;
  virtual void EligibleBingoPopUp() = 0;

  // A centre popup is up; the back key is ignored meanwhile.
  bool isPopup = false;
  bool isStoreOpen = false;
  bool isPowerupInventoryOpen = false;
  // The welcome gift is on screen and not yet paid.
  bool isWelcomePopUp = false;
  // The two parts of the badge, as of the last UpdateNotificationCounter.
  int AwardNotificationCounter = 0;
  int CollectionNotificationCounter = 0;

 protected:
  ~Menu() = default;
};

}  // namespace bingo::core
