// What the cloud client asks of the splash once the configuration is settled.
#pragma once

#include "platform/engine/run_state.h"

namespace bingo::online {

class StartupScreen {
 public:
  // Set it before loading the splash, to have a guest offered the social login there.
  static inline RunLocal<bool> loginWanted;

  // Goes on to choose and load the account.
  virtual void ShowButtons() = 0;
  virtual void ShowInfoPopUp() = 0;
  virtual void ShowForceUpdatePopUp() = 0;

 protected:
  ~StartupScreen() = default;
};

}  // namespace bingo::online
