/*
 * Runs the side menu through nodes looked up below the menu's "Sidebar". Bind connects the buttons
 * and switches once, Open and Close share the isOpen flag, and the remaining updates copy the
 * current player record into the view. The social button either starts a login, whose answer comes
 * to OnLogin, or uploads the record if need be, logs out and returns to the splash.
 */
#include "shell/menu/side_menu.h"

#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/ad_manager.h"
#include "online/cloud/firebase_helper.h"
#include "online/cloud/record_upload.h"
#include "online/social/social_reply.h"
#include "online/support/fresh_chat_implementation.h"
#include "platform/engine/engine.h"
#include "progression/profile/profile_pic.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using core::SoundManager;

constexpr char defaultUserPic[] = "Avatars/guest";
constexpr char mainMenuSFX[] = "Sounds/Effects/mainMenuSFX";

void OnLogin(const SocialReply& reply) {
  // Only a reply without error, cancellation or raw result leaves the menu as it is. A null reply
  // and every other one go on to the splash.
  if (reply && reply->error.empty() && !reply->cancelled && reply->rawResult.empty()) return;
  online::LogLoginFailure(reply);
  // The splash picks the account, or falls back to the guest.
  Scene::Load("Splash");
}

}  // namespace

void SideMenu::Bind() {
  auto& sound = SoundManager::Instance;
  BindSwitch("Voice", sound->IsVoiceOn(), [](bool on) { SoundManager::Instance->SetVoiceOn(on); });
  BindSwitch("Music", sound->IsMusicOn(), [](bool on) { SoundManager::Instance->SetMusicOn(on); });
  BindSwitch("Sound", sound->IsSoundOn(), [](bool on) { SoundManager::Instance->SetSoundOn(on); });
  menu_.OnClick(Find("Social"), FaceBookButtonSideBar);
  menu_.OnClick(Find("FAQ"), FAQ);
  menu_.OnClick(Find("Support"), Support);
  menu_.OnClick(Find("Close"), [this] { Close(); });
  menu_.OnClick(menu_.Find("Shield2"), [this] { Close(); });
}

void SideMenu::BindSwitch(std::string_view name, bool on, std::function<void(bool)> apply) {
  const Node toggle = Find(name);
  // The state is set before the handler is attached, so filling in the switch does not call
  // `apply`.
  toggle.SetOn(on);
  menu_.OnToggle(toggle, std::move(apply));
}

void SideMenu::Open() {
  isOpen = true;
  SoundManager::Instance->PlayOneShotButtonClick();
  // The order matters: each layer in turn becomes the last sibling, so the sidebar ends up after
  // the shield.
  for (const Node& layer : {menu_.Find("Shield2"), menu_.Find("Sidebar")}) {
    layer.SetAsLastSibling();
    layer.SetActive(true);
  }
  menu_.Find("Sidebar").Trigger("enter");
  SoundManager::Instance->PlayOneShotClipAt(mainMenuSFX);
}

void SideMenu::Close() {
  // Both the close button and the shield lead here; a second call finds the flag already down and
  // sends no second "exit".
  if (!std::exchange(isOpen, false)) return;
  menu_.Find("Shield2").SetActive(false);
  menu_.Find("Sidebar").Trigger("exit");
}

bool SideMenu::IsVibrateOn() const { return Find("Vibrate").IsOn(); }

void SideMenu::UpdateFBStatus() const {
  PlayerProfile& player = *PlayerProfile::Instance;
  const bool loggedIn = Social().IsLoggedIn();
  if (!loggedIn) {
    // Without a login the guest's picture and name go into the current record itself, not just
    // into the view, and before the pictures are updated.
    player.Icon = defaultUserPic;
    player.UserName = "Guest";
  }
  Find("UserID").SetText("User ID: " + player.UseId);
  Find("Social").Set("loggedIn", loggedIn);
  progression::ProfilePic::UpdateAll();
}

void SideMenu::SetUpDailyStreakUI() const {
  int day = 0;
  // The index is compared before it is raised: a bonus of 3 shows children 0, 1 and 2 and hides
  // the rest.
  for (const Node& pip : Find("Streak").Children())
    pip.SetActive(day++ < PlayerProfile::Instance->DailyStreakBonus);
}

void SideMenu::ShowLevelProgress(float fill, const std::string& caption) const {
  Find("Profile/Slider").SetFill(fill);
  Find("Profile/PointsToNextLevel").SetText(caption);
}

void SideMenu::FaceBookButtonSideBar() {
  economy::AdManager::DestroyBanner();
  if (!Social().IsLoggedIn()) return Social().LogInWithReadPermissions(ReadPermissions(), OnLogin);

  const PlayerProfile& player = *PlayerProfile::Instance;
  // A start that lost its connection may have left a guest's record in play, which has no social node.
  if (player.FBId == player.UseId) {
    // ClaimRecord gives a social account's record the same id in both fields, which is what the
    // test looks for. The upload is requested before the logout and the scene change.
    online::UploadRecordLeavingGrants(PlayerProfile::Instance.Share(),
                                      {online::FirebaseHelper::FB_USERS, player.FBId});
  }
  Social().LogOut();
  Scene::Load("Splash");
}

void SideMenu::FAQ() {
  Log::Info("This is FAQ");
  Scene::Find<online::FreshChatImplementation>()->ShowFAQFreshChat();
}

void SideMenu::Support() {
  Log::Info("This is Support");
  Scene::Find<online::FreshChatImplementation>()->ShowFreshchatConversation();
}

}  // namespace bingo::shell
