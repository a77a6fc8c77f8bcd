/*
 * Takes a start from the connection check to a loaded account and on to the Map scene. Online and
 * offline starts can both reach ShowButtons, which chooses between the guest, the social details
 * and the login popup. Those choices lead to accounts_.loadUserProfile, and the outcome comes back
 * through the listener methods: a failed cloud read goes through ShowButtons again after a pause,
 * a settled account starts the fade. Awake sets offerLogin_ and shownUntil_, so it has to run
 * before either is used.
 */
#include "shell/startup/splash_canvas.h"

#include "core/config/json_reader.h"
#include "core/sound/sound_manager.h"
#include "core/transition/scene_transition.h"
#include "economy/ads/ad_manager.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/cloud/firebase_helper.h"
#include "online/social/fb_helper.h"
#include "online/social/social_reply.h"
#include "online/support/fresh_chat_implementation.h"
#include "online/watchdog/internet_checker.h"
#include "platform/engine/engine.h"
#include "platform/services/app_config.h"

namespace bingo::shell {
namespace {

using core::SoundManager;
using online::FirebaseHelper;
using online::InternetChecker;

// The pause before ShowButtons runs again after failed details or a failed cloud read, so that
// failures do not retry in a tight loop.
constexpr double kRetrySeconds = 1;

}  // namespace

void SplashCanvas::Awake() {
  // Taking the request also clears it, so the next splash does not offer the login again.
  offerLogin_ = std::exchange(*loginWanted, false);
  shownUntil_ = Time::Now() + node().Get<double>("leastSeconds");
  OnClick(Find("Play"), [this] { Play(); });
  StartRoutine(InternetChecker::checkInternetConnection([this](bool online) {
    online ? StartOnline() : StartOffline();
    economy::AdManager::InitAdmob();
  }));
}

void SplashCanvas::Start() {
  Cloud().FixDependenciesAsync(WhileAlive([] {
    if (const DependencyStatus status = Cloud().CheckDependencies(); status != DependencyStatus::Available) {
      Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
    }
  }));
}

void SplashCanvas::StartOnline() {
  Screen::KeepAwake();
  InternetChecker::Instance->StartConnectionCheck();
  if (const Node version = TryFind("Text")) version.SetText("v" + Application::Version());

  if (Social().IsInitialized()) {
    Log::Info("Vask - Facebook has been initialized");
    return ShowButtons();
  }
  Log::Info("Vask - Initializing Facebook");
  ShowLoading(true);
  Social().Init(WhileAlive([] {
    Log::Info("Enable Firebase Helper Class");
    Scene::Find<FirebaseHelper>()->SetEnabled(true);
  }));
}

void SplashCanvas::StartOffline() {
  Log::Info("Vask - No Internet");
  core::JsonReader::Init();
  if (!accounts_.PlayStoredRecord()) ShowButtons();
}

void SplashCanvas::ShowButtons() {
  ShowLoading(false);
  SoundManager::Instance->isComingFromSplash = true;
  if (!Social().IsLoggedIn()) {
    // The exchange is evaluated first, so the offer is used up even when the social network is not
    // initialized, and a later retry loads the guest.
    return std::exchange(offerLogin_, false) && Social().IsInitialized() ? Play() : LoadGuest();
  }
  Log::Info("Vask - Logged in with Facebook");
  RequestDetails();
}

void SplashCanvas::LoadGuest() {
  FirebaseHelper::FB_ID = std::string();
  FirebaseHelper::FB_USERNAME = std::string();
  accounts_.loadUserProfile({.id = FirebaseHelper::getGuestUserId()});
}

void SplashCanvas::RequestDetails() {
  online::FBHelper::Instance->GetFriendList();
  Social().Get(online::kDetailsQuery, WhileAlive([this](const SocialReply& reply) { OnDetails(reply); }));
}

void SplashCanvas::OnDetails(const SocialReply& reply) {
  const auto me = online::PersonOf(reply);
  if (!me) {
    // The log-out comes before the retry: as long as IsLoggedIn holds, ShowButtons would ask for
    // the same details again.
    online::LogFailure("User details", reply);
    Social().LogOut();
    return Invoke(&SplashCanvas::ShowButtons, kRetrySeconds);
  }
  Log::Info("User details call back: {}", reply->rawResult);
  FirebaseHelper::RememberSocialIdentity(me->id, me->name);
  Log::Info("Vask - Loading user with fbid");
  accounts_.loadUserProfile({.id = me->id, .social = true, .name = me->name});
}

void SplashCanvas::Play() {
  SoundManager::Instance->PlayClickSound();
  ShowLoading(true);
  if (Social().IsLoggedIn()) return RequestDetails();
  // A second press keeps the popup that is already open instead of putting another on top.
  if (game) return;
  game = node().Instantiate("shell/startup/LoginPopUp");
  OnClick(game.Find("PopUp/Connect"), [this] { FBLogin(); });
  OnClick(game.Find("PopUp/Close"), [this] { PlayAsGuest(); });
}

void SplashCanvas::FBLogin() {
  RemoveLoginPopUp();
  ShowLoading(true);
  Social().LogInWithReadPermissions(ReadPermissions(), WhileAlive([this](const SocialReply& reply) {
                                      online::LogLoginFailure(reply);
                                      // After a login, Play finds it and goes straight to the
                                      // details. A refused one returns to ShowButtons.
                                      Succeeded(reply) ? Invoke(&SplashCanvas::Play, 0.01) : ShowButtons();
                                    }));
}

void SplashCanvas::PlayAsGuest() {
  RemoveLoginPopUp();
  SoundManager::Instance->PlayClickSound();
  LoadGuest();
}

void SplashCanvas::RemoveLoginPopUp() {
  // Emptied along with the destroy, because Play opens no new popup while this is set.
  if (const Node popUp = std::exchange(game, {})) popUp.Destroy();
}

void SplashCanvas::ShowInfoPopUp() { node().Instantiate("shell/startup/InfoPopUp"); }

void SplashCanvas::ShowForceUpdatePopUp() {
  ShowLoading(false);
  OnClick(node().Instantiate("shell/startup/ForceUpdatePopUp").Find("PopUp/Button"),
          [] { Application::OpenUrl(Service<AppConfig>().Text("update.linkAndroid")); });
}

void SplashCanvas::ShowLoading(bool shown) { Find("Loading").SetActive(shown); }

void SplashCanvas::OnCloudReadFailed() {
  // Several failed reads within the pause leave one retry waiting, not one each.
  if (!IsInvoking(&SplashCanvas::ShowButtons)) Invoke(&SplashCanvas::ShowButtons, kRetrySeconds);
}

void SplashCanvas::OnAccountSettled(bool inCloud) {
  // Drops a waiting ShowButtons, which would load an account again while the fade is due.
  CancelInvoke();
  // Waits out the rest of the least time: an account settled 0.5 s into a minimum of 2 s fades 1.5
  // s later.
  After(shownUntil_ - Time::Now(), [] { core::SceneTransition::FadeTo("Map"); });
  if (inCloud) {
    Scene::Find<FirebaseHelper>()->updateUserDevice();
    // What an earlier run paid and the cloud had not taken yet.
    online::CloudWriteQueue::Send();
  }
  Scene::Find<online::FreshChatImplementation>()->SetUp();
}

}  // namespace bingo::shell
