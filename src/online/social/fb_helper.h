// The game's wrapper around the social network. One lives for the whole run.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/services/social_network.h"

namespace bingo::online {

struct FBFriend {
  std::string UserName;
  std::string FbId;
  // Empty until it has downloaded.
  std::string Icon;
};

class FBHelper : public Component {
 public:
  static inline RunLocal<Ref<FBHelper>> Instance;

  // After initialisation, with the login state, and after every answer to GetProfilePic.
  static inline Event<bool> FBInitEvent;
  static inline Event<bool> FBLoginEvent;
  // The name, then the id.
  static inline Event<std::string, std::string> FBUserDetailsEvent;
  static inline Event<std::string> FBProfilePicEvent;
  // After every app-request dialog, an invitation's or a gift's.
  static inline Event<bool> InviteFriendsEvent;

  void FBInit();
  void FBLogin();
  // Erases the whole settings store, the player's record included. No control calls it.
  void FBLogout();

  void GetFriendList();
  void GetUserDetails();
  void GetProfilePic();
  void GetPictureByURL(const std::string& url, const FBFriend& person);

  void InviteFriends();
  void RequestFriendsForGifts(const std::string& message, const std::vector<std::string>& requestedFriends);
  void Share(const std::string& contentURL, const std::string& title, const std::string& desc,
             const std::string& photoURL);
  void LogIAPEvent(float priceAmount, const std::string& priceCurrency, const std::string& packageName);

  // The wrapper's own flag, which may lag behind Social().IsLoggedIn().
  bool IsLogin() const { return isLogin; }
  void SetIsLogin(bool login);

  // Null for someone who is not in the list.
  FBFriend* FindFriend(std::string_view id);

  // One entry to an id, in the network's order.
  std::vector<FBFriend> FriendList;

 protected:
  void Awake() override;

 private:
  SocialCallback To(void (FBHelper::*handler)(const SocialReply&));
  void OnInitComplete();
  void OnFBLogin(const SocialReply& reply);
  void OnUserDetailsCallback(const SocialReply& reply);
  void OnProfilePicCallback(const SocialReply& reply);
  void OnFriendListCallback(const SocialReply& reply);
  void OnFriendsInvited(const SocialReply& reply);
  void FailLogin();

  bool isLogin = false;
};

}  // namespace bingo::online
