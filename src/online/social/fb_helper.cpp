/*
 * Carries the game's requests to the social network and turns the replies into events, a login
 * flag and a friend list. A login runs from FBLogin through OnFBLogin and GetUserDetails to
 * OnUserDetailsCallback, where success is announced; a failure on the way ends in FailLogin.
 * Replies come later, so their handlers are bound through To, and a friend is looked up again by
 * id when the picture arrives.
 */
#include "online/social/fb_helper.h"

#include <algorithm>

#include "core/common/debug_log.h"
#include "core/record/player_profile.h"
#include "online/cloud/firebase_helper.h"
#include "online/social/social_reply.h"
#include "platform/services/picture_downloads.h"
#include "platform/services/settings_store.h"

namespace bingo::online {
namespace {

constexpr char kLoginKey[] = "FacebookLogin";
constexpr char kRequestTitle[] = "Headliner Bingo!";

}  // namespace

void FBHelper::Awake() {
  // A further copy, such as one from a scene that is loaded again, removes itself, so the first
  // keeps its flag and friend list.
  if (Instance) {
    node().SetActive(false);
    node().Destroy();
    return;
  }
  Instance = this;
  isLogin = Settings().GetInt(kLoginKey) == 1;
  node().KeepAcrossScenes();
}

SocialCallback FBHelper::To(void (FBHelper::*handler)(const SocialReply&)) {
  // WhileAlive ties the handler to this component, since a reply may come after the component is
  // gone.
  return WhileAlive([this, handler](const SocialReply& reply) { (this->*handler)(reply); });
}

void FBHelper::SetIsLogin(bool login) {
  isLogin = login;
  Settings().SetInt(kLoginKey, login ? 1 : 0);
}

void FBHelper::FBInit() {
  Social().Init(WhileAlive([this] { OnInitComplete(); }));
}

void FBHelper::OnInitComplete() {
  // Listeners get the network's own login state here, which may differ from the stored flag that
  // Awake has read.
  FBInitEvent.Raise(Social().IsLoggedIn());
  Social().ActivateApp();
}

void FBHelper::FBLogin() {
  if (!isLogin) Social().LogInWithReadPermissions(ReadPermissions(), To(&FBHelper::OnFBLogin));
}

void FBHelper::OnFBLogin(const SocialReply& reply) {
  if (!Succeeded(reply)) {
    LogLoginFailure(reply);
    return FailLogin();
  }
  core::DebugLog("FB Login Success Response");
  // Set in memory alone. Within this class, the stored flag becomes 1 when OnProfilePicCallback
  // succeeds.
  isLogin = true;
  Invoke(&FBHelper::GetUserDetails, 0.1);
}

void FBHelper::FailLogin() {
  FBLoginEvent.Raise(false);
  SetIsLogin(false);
}

void FBHelper::FBLogout() {
  Social().LogOut();
  isLogin = false;
  Settings().DeleteAll();
  Settings().Flush();
}

void FBHelper::GetUserDetails() { Social().Get(kDetailsQuery, To(&FBHelper::OnUserDetailsCallback)); }

void FBHelper::OnUserDetailsCallback(const SocialReply& reply) {
  const auto me = PersonOf(reply);
  // A reply without a usable id fails the login too, even if the request itself went well.
  if (!me) {
    LogFailure("User details", reply);
    return FailLogin();
  }
  core::DebugLog("User details call back: {}", reply->rawResult);
  isLogin = true;
  FirebaseHelper::RememberSocialIdentity(me->id, me->name);
  // There may be no profile yet; FirebaseHelper has been told the identity in either case.
  if (auto& profile = core::PlayerProfile::Instance) {
    profile->UserName = me->name;
    profile->UseId = me->id;
  }
  // Raised ahead of FBLoginEvent, so the name and id are out before the login is announced.
  FBUserDetailsEvent.Raise(me->name, me->id);
  FBLoginEvent.Raise(true);
}

void FBHelper::GetProfilePic() {
  Social().Get("/me/picture?width=100&height=100", To(&FBHelper::OnProfilePicCallback));
}

void FBHelper::OnProfilePicCallback(const SocialReply& reply) {
  // With no reply at all the login flag stays as it was, whereas a reply that failed clears it
  // below, in the settings too.
  if (!reply) return FBInitEvent.Raise(false);
  const bool success = Succeeded(reply);
  success ? FBProfilePicEvent.Raise(reply->picture) : LogFailure("Profile pic", reply);
  FBInitEvent.Raise(success);
  SetIsLogin(success);
}

void FBHelper::GetFriendList() {
  // Cleared at the request and not at the answer, so the list is empty until the reply comes, and
  // stays empty if that reply fails.
  FriendList.clear();
  Social().Get("/me/friends?fields=name,picture", To(&FBHelper::OnFriendListCallback));
}

void FBHelper::OnFriendListCallback(const SocialReply& reply) {
  LogFailure("Friend list", reply);
  if (!reply) return;
  const auto friends = Succeeded(reply) ? FriendsOf(reply->rawResult) : std::vector<SocialPerson>();
  Log::Info("result list: {} friends", friends.size());
  for (const SocialPerson& person : friends) {
    // Two quick requests clear the list twice and then both answers are appended. This test keeps
    // a friend named in both to one entry.
    if (FindFriend(person.id)) continue;
    core::DebugLog("name: {}", person.name);
    FriendList.push_back({.UserName = person.name, .FbId = person.id});
    // The entry goes in before its download starts, because the download's callback looks for it
    // by id.
    GetPictureByURL(person.pictureUrl, FriendList.back());
  }
}

FBFriend* FBHelper::FindFriend(std::string_view id) {
  const auto found = std::find_if(FriendList.begin(), FriendList.end(),
                                  [id](const FBFriend& person) { return person.FbId == id; });
  return found == FriendList.end() ? nullptr : &*found;
}

void FBHelper::GetPictureByURL(const std::string& url, const FBFriend& person) {
  // The callback keeps a copy of the id because `person` may refer into FriendList, which can grow
  // or be cleared before the picture arrives.
  Service<PictureDownloads>().Download(url,
                                       WhileAlive([this, id = person.FbId](const DownloadedPicture& result) {
                                         if (!result.error.empty())
                                           return Log::Warning("Download had an error:{}", result.error);
                                         core::DebugLog("Image loaded success fully");
                                         // A friend who has dropped out of the list meanwhile is
                                         // not found, and the picture is discarded.
                                         if (FBFriend* listed = FindFriend(id)) listed->Icon = result.picture;
                                       }));
}

void FBHelper::InviteFriends() {
  Social().SendAppRequest({.message = "Play this Awesome game!", .title = kRequestTitle},
                          To(&FBHelper::OnFriendsInvited));
}

void FBHelper::RequestFriendsForGifts(const std::string& message,
                                      const std::vector<std::string>& requestedFriends) {
  Social().SendAppRequest(
      {.message = message, .to = requestedFriends, .data = R"({"request_gift":1})", .title = kRequestTitle},
      To(&FBHelper::OnFriendsInvited));
}

void FBHelper::OnFriendsInvited(const SocialReply& reply) {
  if (Succeeded(reply)) core::DebugLog("Invite Friends Request Callback result: {}", reply->rawResult);
  LogFailure("Invite Friends", reply);
  // Raised for failed replies as well, so a listener that waits for the dialog to end gets its
  // answer.
  InviteFriendsEvent.Raise(Succeeded(reply));
}

void FBHelper::Share(const std::string& contentURL, const std::string& title, const std::string& desc,
                     const std::string& photoURL) {
  Social().ShareLink({contentURL, title, desc, photoURL});
}

void FBHelper::LogIAPEvent(float priceAmount, const std::string& priceCurrency,
                           const std::string& packageName) {
  Social().LogPurchase(priceAmount, priceCurrency, {{"in_app_purchase", packageName}});
}

}  // namespace bingo::online
