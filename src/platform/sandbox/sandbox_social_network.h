// A social network of four test accounts, all friends, that never leaves the device.
#pragma once

#include "platform/engine/lifetime.h"
#include "platform/services/social_network.h"

namespace bingo::inline platform {

class SandboxSocialNetwork : public SocialNetwork, public Mortal {
 public:
  // The settings-store key of the account that is logged in.
  static constexpr const char* kSessionKey = "sandbox.social.account";

  SandboxSocialNetwork();

  // The built-in picture that an address of this network stands for; empty for any other address.
  std::string PictureAt(std::string_view url) const;

  void Init(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  bool IsLoggedIn() const override { return initialized_ && Session(); }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback done) override;
  void LogOut() override;
  void Get(std::string_view query, SocialCallback done) override;
  void SendAppRequest(const AppRequest& request, SocialCallback done) override;
  void ShareLink(const SharedLink& link) override;
  void LogPurchase(float amount, std::string_view currency,
                   const std::map<std::string, std::string>& parameters) override;

 private:
  struct Account {
    std::string id;
    std::string name;
    std::string picture;
  };

  const Account* Session() const;
  SocialResult Answer(std::string_view query) const;

  std::vector<Account> accounts_;
  bool initialized_ = false;
};

}  // namespace bingo::inline platform
