// What the cloud client asks of the splash once the configuration is settled.
#pragma once

namespace bingo::online {

class StartupScreen {
 public:
  // Goes on to choose and load the account.
  virtual void ShowButtons() = 0;
  virtual void ShowInfoPopUp() = 0;
  virtual void ShowForceUpdatePopUp() = 0;

 protected:
  ~StartupScreen() = default;
};

}  // namespace bingo::online
