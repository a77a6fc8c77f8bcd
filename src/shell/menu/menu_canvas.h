// The bars, side menu and popups of the map, the round and the casino.
#pragma once

#include "core/common/game_state.h"
#include "core/menu/menu.h"
#include "core/popups/popup_center.h"
#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "shell/menu/bottom_bar.h"
#include "shell/menu/held_awards.h"
#include "shell/menu/side_menu.h"

namespace bingo::core {
struct UnlockedAchievement;
}

namespace bingo::progression {
class AchievementToast;
}

namespace bingo::shell {

// Named here only inside Ref, so the full type is left to the source file that calls its methods.
class TextHandler;

// Its templates are properties of qml/shell/MenuCanvas.qml.
class MenuCanvas : public Component, public core::Menu {
 public:
  Node Root() const override { return node(); }
  // True in the casino as well as in a round, since only the scene named Map counts as outside.
  // Code that needs a real room looks for its GameController or Appwarp instead.
  bool InGame() const override { return Scene::Name() != "Map"; }

  // --- menu_canvas.cpp: the bars' buttons ---
  bool IsVibrateOn() const override { return sideMenu_.IsVibrateOn(); }
  // Lifts the lock that OnEnable puts on the bar while the welcome is running.
  void ActivateAllBottomBarButton() override { bottomBar_.SetInteractable(true); }
  void ShowSeasonalMapButton() override;
  void HideSeasonalMapButton() override { ShowMapButton("SeasonalMap", false); }
  void ShowReturnToMainMapButton() override { ShowMapButton("ReturnToMainMap", true); }
  void HideReturnToMainMapButton() override { ShowMapButton("ReturnToMainMap", false); }
  void ResetUserCounter() override { ticketCounter = playerCounter = 0; }
  void HideUserList() override;
  void OpenMenu();
  void InviteFriends();

  // --- menu_canvas_round.cpp: into, through and out of a round ---
  void GoToMap() override;
  void GoToCasino();
  void ExitRoom() override;
  void OpenInstantPopUp();
  // Works out the offer again when called, and opens the store's gem tab if the player cannot
  // afford it.
  void InstantGame() override;
  void OnGameStateChanged(core::GameState state);
  void OnTicketRequest(int count);

  // --- menu_canvas_counters.cpp: what the bars show ---
  void UpdateCoin(int amount, bool bIncrement, int currentValue) override;
  void UpdateGem(int amount, bool bIncrement, int currentValue) override;
  // First half of a credit in two steps: the gain is held on the counter until CountHeldCoin shows
  // it. UpdateCoin is the form for a change shown at once.
  void CreditCoinHeld(int amount) override;
  void CountHeldCoin(int amount) override;
  // Pair this with ShowHeldAwards for the same holder. In between, an unlocked achievement can be
  // kept back instead of going straight to the toast.
  void HoldAwards(const Component& holder) override;
  void ShowHeldAwards(const Component& holder) override;
  void CreditGemHeld(int amount) override;
  void CountHeldGem(int amount) override;
  // `cost` is the number of gems gained. With `held` the gain was put on hold earlier and is now
  // counted up; without it the counter is updated directly.
  void ShowRewardEffect(Vec2 position, int cost, bool held) override;
  void UpdateXPSlider() override;
  // A value fixes the level and progress that the menu shows, whatever the profile says; nullopt
  // returns to the profile's own.
  void HoldLevel(std::optional<LevelShown> shown) override;
  LevelShown LevelOnShow() const override;
  void UpdateNotificationCounter() override;
  void UpdateFBStatus() override { sideMenu_.UpdateFBStatus(); }
  void LogPlayingTime() override;
  bool IsFreeSpinAvailable() const override;
  void ResetDailySpin() override;
  // Puts the next daily bonus one day ahead and stores that time, so that it outlasts the scene.
  void ScheduleTimer() override;
  void OnAchievementUnlocked(const core::UnlockedAchievement& unlockAch);

  // --- menu_canvas_panels.cpp: the screens that open between the bars ---
  void OpenStore(int tab) override;
  void OpenPowerupInventory() override;
  void OpenUserProfile();
  void OpenGiftCenter();
  void ShowFortuneWheelPanel();
  // May close nothing, since the store can refuse. A caller that must know looks at the open flags
  // afterwards.
  void CloseTopPopup() override;
  bool HasPanelOpen() const override;

  // --- menu_canvas_popups.cpp ---
  void ShowExitPopUp();
  void ShowWelcomePopUp() override;
  void ShowWelcomeBackPopUp();
  void ShowCityTutorial() override;
  void ShowMaxGemPopUp() override;
  void ShowInGamePowerUpBuyPrefab() override;
  void ShowMaxPowerUpPrefab(std::string_view powerUpName) override;
  void ShowCharmPopUp(const Node& charm, bool state, int cost) override;
  void ShowNotEnoughGemsPopUp(int cost) override;
  void RateUsPopUp() override;
  void EligibleBingoPopUp() override;
  void NewPlayerDealPopUp();
  void WelcomeBackDealPopUp();
  void EnableShield();

  int ticketCounter = 0;
  int playerCounter = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void BindButtons();
  void SetUpMapButtons();
  void ShowMapButton(std::string_view name, bool shown) const;
  void OnBackKey();
  void FollowRound();
  void AskRoomForState();
  void PlayOnAfterAd();
  // Checks neither offer nor price; InstantGame has done both before it calls this.
  void GotoInstantGame(int cityModelId);
  // Shared by UpdateCoin and UpdateGem; `counter` is the path of the label's node.
  void UpdateCounter(std::string_view counter, int amount, bool bIncrement, int currentValue);
  Ref<TextHandler> CoinCounter() const;
  Ref<progression::AchievementToast> Toast() const;
  void ShowReleasedAwards();
  Ref<TextHandler> GemCounter() const;
  void ShowQuitPopUp();
  void PlanStartupDeal();
  // `prefab` names the property that holds the template.
  Node Create(const char* prefab, const Properties& properties = {});
  // `isOpen` stays set until the panel closes, however that happens.
  Node CreatePanel(const char* prefab, bool& isOpen);
  bool CanClosePopups() const;

  // Receives the menu while the menu is still being constructed, so the constructors of these
  // helpers must not use members declared further down.
  BottomBar bottomBar_{*this};
  SideMenu sideMenu_{*this};
  HeldAwards heldAwards_;
  // The state last reported by the round. It stays GAME_IDLE on the map, where nothing subscribes
  // to the event, and GAME_OVER lets ExitRoom leave without asking.
  core::GameState currentState = core::GameState::GAME_IDLE;
  // True from GAME_START to GAME_OVER; an instant game cannot be started in that time.
  bool gameStarted = false;
  // UTC; the daily bonus is offered from then on.
  DateTime expiryTime;
  // Empty outside the map, so it has to be tested before use.
  Node dailyBonusButton;
  // Made at the first opening and then shown again, so an existing node does not mean that the
  // wheel is on screen.
  Node fortuneWheel;
  // Remembered so that asking to leave twice does not stack two popups.
  Ref<core::PopupCenter> exitPopUp;
  // Empty when the menu shows the live profile.
  std::optional<LevelShown> levelHeld_;
};

}  // namespace bingo::shell
