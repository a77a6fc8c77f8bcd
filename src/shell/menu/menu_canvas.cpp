/*
 * Connects the bars' buttons to their actions and carries the menu through the life of its scene.
 * Awake binds the buttons, then either follows a round or sets up the map's daily buttons; the
 * casino counts as in game. OnEnable and Start refresh what the bars show and use up one-shot
 * flags kept on SoundManager. Update polls for the back key, the bonus time, released awards and
 * an unclaimed coin credit. A pause saves the profile before time and sound stop, and the resume
 * restores them in a set order.
 */
#include "shell/menu/menu_canvas.h"

#include "core/common/enumerators.h"
#include "core/common/text_forms.h"
#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/toast/powerup_toast.h"
#include "core/tuning/game_settings.h"
#include "economy/ads/ad_manager.h"
#include "online/social/fb_helper.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "shell/menu/menu_hints.h"
#include "shell/rules/menu_timers.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using core::SoundManager;
using economy::AdManager;
using StoreTab = core::Enumerators::StoreTab;

// Time and sound change together, so Freeze(false) undoes both halves of Freeze(true). Calls are
// not counted: one release ends any number of freezes.
void Freeze(bool frozen) {
  Time::SetScale(frozen ? 0 : 1);
  frozen ? SoundManager::Instance->PauseAllSounds() : SoundManager::Instance->ResumeAllSounds();
}

}  // namespace

void MenuCanvas::Awake() {
  // Scene facts go on the node first. ShowExitPopUp reads `inCasino` back, so it must be set
  // before a button can open that popup.
  node().Set("inGame", InGame());
  node().Set("inCasino", Scene::Name() == "Casino");
  sideMenu_.Bind();
  BindButtons();
  InGame() ? FollowRound() : SetUpMapButtons();
  core::EventManager::AddAchivementUnlockNotifyListener(this, &MenuCanvas::OnAchievementUnlocked);

  UpdateXPSlider();
  PlayerProfile::RegisterLoginForStreak();
  sideMenu_.SetUpDailyStreakUI();
  PlayerProfile::Instance->GetStarCount();
  // A menu that awakes while the application is paused starts frozen; the resume in
  // OnApplicationPause releases it.
  if (Application::IsPaused()) Freeze(true);
}

void MenuCanvas::BindButtons() {
  const auto bind = [this](std::string_view path, auto operation) {
    OnClick(Find(path), [this, operation] { (this->*operation)(); });
  };
  bind("Topbar/Menu", &MenuCanvas::OpenMenu);
  bind("Bottombar/Play", &MenuCanvas::OpenInstantPopUp);
  bind("Bottombar/Friends", &MenuCanvas::InviteFriends);
  bind("Bottombar/You/Image", &MenuCanvas::OpenUserProfile);
  bind("Bottombar/Gifts", &MenuCanvas::OpenGiftCenter);
  bind("Bottombar/Leave", &MenuCanvas::ExitRoom);
  bind("DailySpin", &MenuCanvas::ShowFortuneWheelPanel);
  bind("Casino", &MenuCanvas::GoToCasino);
  bind("DailyBonus", &MenuCanvas::ShowWelcomeBackPopUp);

  for (const auto& [path, tab] : {std::pair{"Bottombar/Srore", StoreTab::Coins},
                                  {"Topbar/TicketCurrency/Add", StoreTab::Coins},
                                  {"Topbar/Gems/Add", StoreTab::Gems}}) {
    OnClick(Find(path), [this, tab = static_cast<int>(tab)] { OpenStore(tab); });
  }
  for (const auto& [path, operation] : {std::pair{"Sidebar/Powerups", &MenuCanvas::OpenPowerupInventory},
                                        {"Sidebar/HowToWin", &MenuCanvas::EligibleBingoPopUp}}) {
    OnClick(Find(path), [this, operation = operation] {
      // These two act only while the side menu is open, and close it first so that the popup does
      // not open beside it.
      if (!sideMenu_.IsOpen()) return;
      sideMenu_.Close();
      (this->*operation)();
    });
  }
}

void MenuCanvas::SetUpMapButtons() {
  PlayerProfile& player = *PlayerProfile::Instance;
  // The stamp is kept in local ticks, so it is compared with and renewed from LocalNow; a UTC
  // value here would move the due time by the zone's offset.
  if (IsDailyRewardStampDue({player.dailyRewardTime}, Calendar::LocalNow())) {
    player.dailyRewardTime = Calendar::LocalNow().ticks;
    player.SaveDailyRewardTimer();
  }
  expiryTime = core::DecodeTimestamp(Settings().GetString(kDailyBonusKey)).value_or(DateTime{});
  dailyBonusButton = Find("DailyBonus");
  for (const char* name : {"DailySpin", "Casino", "Stars"}) Find(name).SetActive(true);
}

void MenuCanvas::OnEnable() {
  Log::Info("Show Store Tutorial 0..... ");
  // The bar stays locked during the welcome until ActivateAllBottomBarButton is called.
  bottomBar_.SetInteractable(!MenuHints::IsWelcome());
  if (!InGame()) MenuHints::CountMapVisit(*this);
  UpdateNotificationCounter();
  core::GameSettings::instance->SetShopValues();
  if (PlayerProfile::Instance->Icon.empty() && Social().IsLoggedIn())
    online::FBHelper::Instance->GetProfilePic();
  UpdateFBStatus();
  // The flag is read and cleared in one step, so enabling the menu again does not plan a second
  // deal.
  if (std::exchange(SoundManager::Instance->isComingFromSplash, false)) PlanStartupDeal();
}

void MenuCanvas::Start() {
  // For a player who quit between the welcome dialogue's start and the gift.
  if (!InGame() && !MenuHints::IsWelcome()) ShowWelcomePopUp();
  if (std::exchange(SoundManager::Instance->showDisconnectToast, false)) {
    Scene::Find<core::PowerupToast>()->ShowCommonMessageToast(SoundManager::DisconnectMessage);
  }
}

void MenuCanvas::Update() {
  if (Input::BackPressed() && !isPopup && !Application::IsPaused()) OnBackKey();
  // The button is found only on the map, so elsewhere this is skipped. With an expiry of 12:00 UTC
  // it is hidden at 11:59 and shown from 12:00 on.
  if (dailyBonusButton) dailyBonusButton.SetActive(Calendar::UtcNow() >= expiryTime);
  // Kept back for a prize that went with its panel, or in the last scene.
  ShowReleasedAwards();
  // A credit that no store took as it was earned.
  if (AdManager::HasFreeCoinCredit()) {
    // Cleared before the counter moves; left set, the same credit would be shown again on the next
    // frame.
    AdManager::ResetCoinCredit();
    UpdateCoin(AdManager::kCoinsReward, true, PlayerProfile::Instance->Coins);
  }
}

void MenuCanvas::OnBackKey() {
  sideMenu_.Close();
  if (InGame()) return ExitRoom();
  CloseTopPopup();
  ShowQuitPopUp();
}

void MenuCanvas::OnApplicationPause(bool paused) {
  if (paused) {
    // Play time goes into the profile before the save below, so that the saved record includes it.
    LogPlayingTime();
    // A suspended game may be ended without another word.
    if (!PlayerProfile::SaveAndFlush()) Log::Error("The record was not saved on the pause");
    return Freeze(true);
  }
  // Time spent away is not play time: paused at 10:00 and resumed at 10:30, the next count starts
  // from 10:30.
  PlayerProfile::Instance->LaunchTime = Calendar::UtcNow();
  if (Social().IsInitialized()) {
    Social().ActivateApp();
  } else {
    Social().Init([] { Social().ActivateApp(); });
  }
  // Still frozen, so that a round the room has moved past is left before another ball falls.
  AskRoomForState();
  // Released before PlayOnAfterAd, so that a round continued after an ad has its time and sound
  // back.
  Freeze(false);
  PlayOnAfterAd();
}

// The next scene may have no menu to hear of the resume.
void MenuCanvas::OnDestroy() {
  // Freeze uses SoundManager's instance, which may already be gone when the program shuts down.
  if (Application::IsPaused() && SoundManager::Instance) Freeze(false);
}

void MenuCanvas::ShowSeasonalMapButton() {
  // One finished game is not enough: the button appears from a total of 2.
  if (PlayerProfile::Instance->TotalGames > 1) ShowMapButton("SeasonalMap", true);
}

void MenuCanvas::ShowMapButton(std::string_view name, bool shown) const {
  Find(name).SetActive(shown);
  Find(name).SetInteractable(shown);
}

void MenuCanvas::HideUserList() {
  if (const Node userJoinedObject = Scene::FindNode("UserJoined")) userJoinedObject.SetActive(false);
}

void MenuCanvas::OpenMenu() {
  UpdateFBStatus();
  if (sideMenu_.IsOpen()) return sideMenu_.Close();
  UpdateXPSlider();
  sideMenu_.Open();
}

void MenuCanvas::InviteFriends() {
  // A refused tap returns before FeatureUsed, so it does not count as having used the feature.
  if (MenuHints::HoldsPanels()) return;
  MenuHints::FeatureUsed(MenuHints::Feature::Friends);
  SoundManager::Instance->PlayClickSound();
  online::FBHelper::Instance->InviteFriends();
}

}  // namespace bingo::shell
