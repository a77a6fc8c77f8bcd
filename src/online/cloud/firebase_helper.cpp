/*
 * Runs the cloud side of the game's start, then keeps the player's record flowing to the cloud.
 * Once the connection check has answered, an online start reads the game configuration, hands
 * control to the splash and only then starts the reads of shop, offers and player counts, none of
 * which waits for another; an offline start goes straight to the splash. Later, updateUserDevice
 * picks the account's tree, without which the mirror writes nothing, and Update gives delayed
 * writes their chance on every frame.
 */
#include "online/cloud/firebase_helper.h"

#include <algorithm>

#include "core/common/debug_log.h"
#include "core/config/game_config.h"
#include "core/config/json_reader.h"
#include "core/config/offer_config.h"
#include "core/config/user_joined_config.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/cloud/startup_screen.h"
#include "online/cloud/version_gate.h"
#include "online/social/fb_helper.h"
#include "online/support/fresh_chat_implementation.h"
#include "online/watchdog/internet_checker.h"
#include "platform/engine/engine.h"
#include "platform/services/push_messaging.h"
#include "platform/services/settings_store.h"

namespace bingo::online {
namespace {

using core::DebugLog;
using core::PlayerProfile;

void WarnOfFailedRead() { Log::Warning("Error in retrieving data from firebase"); }

}  // namespace

// A device id of ab-12 gives G_ab_12: each dash becomes an underscore.
std::string FirebaseHelper::getGuestUserId() {
  std::string id = "G_" + Device::Id();
  std::replace(id.begin(), id.end(), '-', '_');
  return id;
}

// Both values are set for this run, but only the id goes to the settings store; the name is kept
// in memory alone.
void FirebaseHelper::RememberSocialIdentity(const std::string& id, const std::string& name) {
  FB_ID = id;
  FB_USERNAME = name;
  Settings().SetString(FB_USER_ID, id);
  Settings().Flush();
}

void FirebaseHelper::Start() {
  DebugLog("Firebase Init Called ");
  StartRoutine(InternetChecker::checkInternetConnection([this](bool online) { Connect(online); }));
}

// Both calls do nothing until something is due, so they can run every frame. A balance that the
// mirror holds back goes out on the first frame that finds its clearing gone from the queue.
void FirebaseHelper::Update() {
  CloudWriteQueue::SendWhenDue();
  mirror_.WriteWhatWaited();
}

void FirebaseHelper::Connect(bool online) {
  if (!online) return HandBackToSplash();
  if (Cloud().CheckDependencies() == DependencyStatus::Available) {
    Init();
    ListenToPush();
  } else {
    // The repair answers later, so the subscriptions below are made without waiting for it.
    Cloud().FixDependenciesAsync(WhileAlive([this] { OnRepaired(); }));
  }
  FBHelper::FBProfilePicEvent.Add(this, &FirebaseHelper::OnFacebookProfilePic);
  mirror_.Attach();
}

void FirebaseHelper::OnRepaired() {
  // The repair's callback carries no result, so the status is asked for anew.
  const DependencyStatus status = Cloud().CheckDependencies();
  if (status == DependencyStatus::Available) return Init();
  Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
  HandBackToSplash();
}

void FirebaseHelper::Init() {
  DebugLog("Firebase Init Called ");
  loadGameConfig();
}

void FirebaseHelper::ReadNode(const char* name, SnapshotCallback done) {
  Cloud().GetReference(name).GetValueAsync(WhileAlive(std::move(done)));
}

void FirebaseHelper::loadGameConfig() {
  ReadNode(GAME_CONFIG, [this](const DataSnapshot& node) {
    node.failed ? WarnOfFailedRead() : DebugLog("Config Load: {}", node.rawJson);
    // Runs whether the read succeeded or failed, so that a failed read does not keep the player on
    // the splash.
    HandBackToSplash();
    LoadShopConfigData();
    LoadOfferConfigData();
  });
}

void FirebaseHelper::HandBackToSplash() {
  // Must come first: the version check and the pop-up flag below read this configuration.
  core::JsonReader::GetLocalGameConfig();
  const auto splash = Scene::Find<StartupScreen>();
  const core::GameConfig& config = *core::GameConfig::Instance;
  try {
    // A forced update returns before ShowButtons, while the information pop-up is still followed
    // by the buttons. If the check throws invalid_argument, the information pop-up is skipped and
    // the buttons are shown all the same.
    if (NeedsUpdate(config.minVersionCodeAndroid, Application::Version()))
      return splash->ShowForceUpdatePopUp();
    if (config.ShowInfoPopup) splash->ShowInfoPopUp();
  } catch (const std::invalid_argument& error) {
    DebugLog("Error : {}", error.what());
  }
  splash->ShowButtons();
}

void FirebaseHelper::LoadShopConfigData() {
  ReadNode(SHOP_CONFIG, [](const DataSnapshot& node) {
    if (node.failed) return WarnOfFailedRead();
    DebugLog("Shop Config Load: {}", node.rawJson);
    core::JsonReader::GetLocalShopConfig();
  });
}

void FirebaseHelper::LoadOfferConfigData() {
  ReadNode(OFFER_CONFIG, [](const DataSnapshot& node) {
    if (node.failed) return WarnOfFailedRead();
    DebugLog("Offer Config Load: {}", node.rawJson);
    if (node.rawJson.empty()) return;
    // Text that yields no offers leaves those already in place untouched.
    if (auto offers = core::OfferConfig::FromJson(node.rawJson)) core::OfferConfig::Instance = *offers;
  });
  LoadCityUserCount();
}

void FirebaseHelper::LoadCityUserCount() {
  ReadNode(PLAYING_USER, [](const DataSnapshot& node) {
    if (node.rawJson.empty()) return;
    DebugLog("User joined Room : {}", node.rawJson);
    if (auto users = core::UserJoinedConfig::FromJson(node.rawJson))
      core::UserJoinedConfig::Instance = *users;
  });
}

void FirebaseHelper::updateUserDevice() {
  // Set before the profile check, so that the mirror has its tree even when there is no record to
  // stamp yet.
  mirror_.userDatabaseRef = Cloud().GetReference(Social().IsLoggedIn() ? FB_USERS : GUEST_USERS);
  if (!PlayerProfile::Instance) return;
  PlayerProfile& profile = *PlayerProfile::Instance;
  profile.deviceName = Device::Name() + "-" + Device::Model();
  profile.lastLoginTime = Calendar::UtcNow().ticks / DateTime::kTicksPerMillisecond;
  profile.gameVersionCodeAndroid = Application::Version();
  profile.fcmID = tempFcmId;
  mirror_.Write("deviceName", profile.deviceName);
  mirror_.Write("lastLoginTime", profile.lastLoginTime);
  mirror_.Write("gameVersionCodeAndroid", profile.gameVersionCodeAndroid);
  // This one goes by way of the event, so it reaches the cloud through the handler that the mirror
  // attached. While no token has come the text is empty, and the mirror then removes the node.
  core::EventManager::TriggerUpdateStringValueEvent(core::FBKeys::FCM_ID, profile.fcmID);
}

void FirebaseHelper::ListenToPush() {
  const auto onTokenReceived = [this](const std::string& token) {
    DebugLog("Received Registration Token");
    // Kept aside, since a token may come before there is a profile. updateUserDevice copies it
    // into the record, so one that arrives after that call waits for the next.
    tempFcmId = token;
  };
  const auto onMessageReceived = [](const PushData& data) {
    Scene::Find<FreshChatImplementation>()->HandlePushNotification(data);
  };
  Service<PushMessaging>().Listen(WhileAlive(onTokenReceived), WhileAlive(onMessageReceived));
}

void FirebaseHelper::OnFacebookProfilePic(const std::string& picture) {
  if (PlayerProfile::Instance) PlayerProfile::Instance->Icon = picture;
  if (const auto menu = core::Menu::Current()) menu->UpdateFBStatus();
}

}  // namespace bingo::online
