// Opens the casino's three windows.
#pragma once

#include "platform/engine/component.h"

namespace bingo::economy {

class CasinoMiniGameManager : public Component {
 public:
  // The index is a CasinoMiniGame.
  void LaunchMiniGame(int casinoMiniGame);
  void GoToMap();

 protected:
  void Awake() override;
};

}  // namespace bingo::economy
