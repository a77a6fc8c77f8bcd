/*
 * Shows the state of the connection, puts up a panel while offline and offers help when the
 * connection does not return. CheckPeriodically drives the On... methods; in each pass
 * OnCheckFinished comes before OnStatusChanged, so bConnected still holds the earlier state there.
 * A separate countdown watches the connection to the room server. Both kinds of trouble share one
 * pop-up, popUp_, and both turn to the support chat after two retries.
 */
#include "online/watchdog/internet_checker.h"

#include "core/menu/menu.h"
#include "core/screen/banner.h"
#include "core/sound/sound_manager.h"
#include "online/social/fb_helper.h"
#include "online/support/fresh_chat_implementation.h"
#include "platform/engine/engine.h"
#include "room/client/appwarp.h"
#include "room/client/round_client.h"

namespace bingo::online {
namespace {

constexpr Color kGrey{0.6f, 0.6f, 0.6f};
constexpr Color kRed{0.91f, 0.19f, 0.31f};
constexpr Color kYellow{1, 0.79f, 0.2f};
constexpr Color kGreen{0.12f, 0.71f, 0.35f};

constexpr char kChecking[] = "Checking Connection...";

}  // namespace

void InternetChecker::Awake() {
  // A further copy removes itself, so the first one keeps its counters, its timers and its
  // checking routine.
  if (Instance) {
    node().SetActive(false);
    node().Destroy();
    return;
  }
  Instance = this;
  statusImg = Find("Background/Light");
  statusText = Find("Background/Status");
  node().KeepAcrossScenes();
}

void InternetChecker::StartConnectionCheck() {
  // Stops an earlier loop, as two would report side by side. The new loop starts from PendingCheck
  // and so reports the current status again.
  StopAllRoutines();
  StartRoutine(CheckPeriodically(this));
}

void InternetChecker::OnCheckStarted() {
  // While connected, the checks run without touching the text.
  if (!bConnected) statusText.SetText(kChecking);
}

void InternetChecker::OnCheckFinished() {
  if (bConnected) return;
  statusText.SetText(kChecking);
  // Checks may finish 8 s apart and the delay is 10 s, so without this test further calls would be
  // scheduled while one is waiting.
  if (!IsInvoking(&InternetChecker::ShowInfoPopUp)) ScheduleInfoPopUp(10);
}

void InternetChecker::OnCheckTimeout() {
  if (bConnected) return;
  // The timeout is reported after the status change of the same pass, so this text replaces
  // "OFFLINE".
  statusText.SetText(
      "Headliner Bingo is only online multiplayer game. Please connect to WiFi or data to play.");
}

void InternetChecker::OnStatusChanged(NetStatus status) {
  switch (status) {
    case NetStatus::PendingCheck:
      ShowStatus("CHECKING..", kGrey);
      return ActivateImageAndDescription();
    case NetStatus::NoDnsConnection:
      node().SetAsLastSibling();
      ActivateImageAndDescription();
      // When the connection has just been lost, OnCheckFinished returned early in this pass
      // because bConnected was still true, so the pop-up is scheduled here.
      ScheduleInfoPopUp(15);
      return ShowStatus("OFFLINE", kRed);
    case NetStatus::WalledGarden:
      return statusImg.SetColor(kYellow);
    case NetStatus::Connected:
      if (!bConnected) OnConnected();
  }
}

void InternetChecker::OnConnected() {
  ShowStatus("CONNECTED", kGreen);
  // Retries are counted per outage, so the next one starts from 0 again.
  countRestart = 0;
  if (IsInvoking(&InternetChecker::ShowInfoPopUp)) CancelInvoke();
  bConnected = true;
  Log::Info("Connected");
  // Scheduled after the CancelInvoke() above, which names no method and so is not limited to
  // ShowInfoPopUp.
  Invoke(&InternetChecker::DeactivateImageAndDescription, 0.3);
  if (Scene::Name() == "Splash") {
    FBHelper::Instance->FBInit();
  } else if (Scene::Name() != "Map") {
    // In scenes other than the splash and the map, the room connection may have dropped along with
    // the internet; it is looked at 1 s later.
    Invoke(&InternetChecker::CheckIfStillDisconnected, 1);
  }
}

void InternetChecker::ShowStatus(std::string_view line, Color color) {
  statusText.SetText(line);
  statusImg.SetColor(color);
}

void InternetChecker::ActivateImageAndDescription() {
  bConnected = false;
  Log::Info("Enter...");
  Find("Panel").SetActive(true);
  AnimateBackground("enter");
}

void InternetChecker::DeactivateImageAndDescription() {
  DestroyPopUp();
  if (IsInvoking(&InternetChecker::ShowInfoPopUp)) CancelInvoke();
  Log::Info("Exit...");
  Find("Panel").SetActive(false);
  AnimateBackground("exit");
}

void InternetChecker::AnimateBackground(std::string_view trigger) {
  const Node background = Find("Background");
  background.SetAnimatorEnabled(true);
  background.Trigger(trigger);
}

void InternetChecker::ScheduleInfoPopUp(double delay) {
  Invoke(&InternetChecker::ShowInfoPopUp, delay);
  Log::Info("Show Again");
}

void InternetChecker::CheckIfStillDisconnected() {
  const auto roomClient = Scene::Find<room::Appwarp>();
  if (!roomClient || !roomClient->isDisconnected()) return;
  // After the game is over, a lost room connection no longer sends the player to the map.
  if (Scene::Find<room::RoundClient>()->CurrentState() == core::GameState::GAME_OVER) return;
  Log::Info("Appwarp disconnected ");
  core::SoundManager::Instance->showDisconnectToast = true;
  core::Menu::Current()->GoToMap();
}

void InternetChecker::ShowInfoPopUp() {
  // The first two pop-ups can each be answered with a retry, which brings the count to 2; the
  // third time the support chat opens instead and the count returns to 0.
  if (countRestart > 1) {
    Log::Info("Open FreshChat Conversation");
    Scene::Find<FreshChatImplementation>()->ShowFreshchatConversation();
    countRestart = 0;
    DestroyPopUp();
  } else if (!popUp_) {
    OpenPopUp(" Please check your internet connection.", &InternetChecker::CloseInfoPopUp,
              &InternetChecker::RestartCheckingConnection);
  }
}

void InternetChecker::CloseInfoPopUp() {
  Log::Info("Quit Application");
  DestroyPopUp();
  Application::Quit();
}

void InternetChecker::RestartCheckingConnection() {
  // The increment sits inside the log call, so removing the line would stop the count. No check is
  // started here: the periodic one goes on, and OnCheckFinished schedules the next pop-up while
  // offline.
  Log::Info("Restart Count {}", ++countRestart);
  DestroyPopUp();
}

void InternetChecker::StartCounterForAppwarpConnection() {
  // A new countdown replaces one that is still running, so the full 5 s apply from the latest
  // call.
  CancelInvoke(&InternetChecker::ShowServerErrorPopUp);
  Log::Info("StartCounterForAppwarpConnection");
  Invoke(&InternetChecker::ShowServerErrorPopUp, 5);
}

void InternetChecker::ShowServerErrorPopUp() {
  // The flag is used up by reading it, so one connection answers for one countdown. It stands left
  // of the || in order to be reset even while a pop-up is open.
  if (std::exchange(bConnectedWithAppwarp, false) || popUp_) return;
  // The first and second timeouts offer a retry; the third resets the count, opens the support
  // chat and goes to the map.
  if (++appwarpReconnectCount <= 2) {
    return OpenPopUp(" Server taking too long to connect.", &InternetChecker::CloseAndGotoMap,
                     &InternetChecker::RetryForAppwarpConnection);
  }
  appwarpReconnectCount = 0;
  Scene::Find<FreshChatImplementation>()->ShowFreshchatConversationForError(
      "Server taking too long to connect.");
  CloseAndGotoMap();
}

void InternetChecker::CloseAndGotoMap() {
  DestroyPopUp();
  core::Banner::Destroy();
  Log::Info("Sent to map");
  Scene::Load("Map");
}

void InternetChecker::RetryForAppwarpConnection() {
  core::Banner::Destroy();
  Log::Info("Sent to map");
  // Loads the current scene again, which is how the retry starts over.
  Scene::Load(Scene::Name());
  DestroyPopUp();
}

// The buttons run whichever two methods the caller passes. Callers make sure that popUp_ is empty
// first, since an open pop-up would be overwritten here and could no longer be destroyed through
// it.
void InternetChecker::OpenPopUp(std::string_view message, Button close, Button retry) {
  popUp_ = node().Instantiate("online/ConnectionPopUp");
  popUp_.Find("PopUp/Title").SetText("Error connecting");
  popUp_.Find("PopUp/Message").SetText(message);
  OnClick(popUp_.Find("PopUp/Close"), [this, close] { (this->*close)(); });
  OnClick(popUp_.Find("PopUp/Retry"), [this, retry] { (this->*retry)(); });
}

void InternetChecker::DestroyPopUp() {
  // Emptying popUp_ lets the next pop-up open. With none open this does nothing, so callers need
  // not check.
  if (const Node popUp = std::exchange(popUp_, {})) {
    popUp.SetActive(false);
    popUp.Destroy();
  }
}

}  // namespace bingo::online
