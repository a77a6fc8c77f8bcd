// The game's cloud client: configuration at the start, then the mirror of the record, push and gifts.
#pragma once

#include <string>

#include "online/cloud/record_mirror.h"
#include "online/gifts/gift_protocol.h"
#include "platform/engine/component.h"

namespace bingo::online {

// It shares its node with FBHelper, which keeps both for the run, and is disabled until the splash has found
// a connection and the social network is ready.
class FirebaseHelper : public Component, public GiftProtocol {
 public:
  static constexpr char GUEST_USERS[] = "guest_users";
  static constexpr char FB_USERS[] = "fb_users";
  static constexpr char GAME_CONFIG[] = "game_config";
  static constexpr char SHOP_CONFIG[] = "shop_config";
  static constexpr char OFFER_CONFIG[] = "offer_config";
  static constexpr char PLAYING_USER[] = "playing_users";
  // A key of the settings store.
  static constexpr char FB_USER_ID[] = "fb_user_id";

  // As the social network reported them; empty for a guest.
  static inline RunLocal<std::string> FB_ID;
  static inline RunLocal<std::string> FB_USERNAME;

  static std::string getGuestUserId();
  static void RememberSocialIdentity(const std::string& id, const std::string& name);
  // Points the mirror at the account's tree and stamps the device's details into the record.
  void updateUserDevice();

 protected:
  void Start() override;
  // The retries of the cloud writes that finish payments.
  void Update() override;

 private:
  void Connect(bool online);
  void OnRepaired();
  void Init();
  void loadGameConfig();
  void HandBackToSplash();
  void LoadShopConfigData();
  void LoadOfferConfigData();
  void LoadCityUserCount();
  void ReadNode(const char* name, SnapshotCallback done);
  void ListenToPush();
  void OnFacebookProfilePic(const std::string& picture);

  RecordMirror mirror_;
  std::string tempFcmId;
};

}  // namespace bingo::online
