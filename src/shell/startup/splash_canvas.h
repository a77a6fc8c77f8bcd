// The start-up scene: starts the services, picks the account and hands over to the map.
#pragma once

#include "online/cloud/startup_screen.h"
#include "platform/services/social_network.h"
#include "shell/startup/account_loader.h"

namespace bingo::shell {

class SplashCanvas : public Component, public online::StartupScreen, private AccountLoader::Listener {
 public:
  void ShowButtons() override;
  void ShowInfoPopUp() override;
  void ShowForceUpdatePopUp() override;

  // Asks for the social details, or offers the social login.
  void Play();
  void FBLogin();
  void PlayAsGuest();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void StartOnline();
  void StartOffline();
  void RequestDetails();
  void OnDetails(const SocialReply& reply);
  void LoadGuest();
  void RemoveLoginPopUp();

  void ShowLoading(bool shown) override;
  void OnCloudReadFailed() override;
  void OnAccountSettled(bool inCloud) override;

  AccountLoader accounts_{*this, *this};
  // The open social-login popup.
  Node game;
  bool offerLogin_ = false;
  double shownUntil_ = 0;
};

}  // namespace bingo::shell
