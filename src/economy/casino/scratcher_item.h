// One field of the scratch card.
#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace bingo::economy {

class ScratcherManager;

class ScratcherItem : public Component {
 public:
  void RevealPrize();

  void ShowPrize(std::string_view picture, int amount);
  void Explode();
  // Another field's bomb takes this one's prize with it.
  void ExplodeWinnings() { ShowBomb("explodeWinnings"); }

 protected:
  void Awake() override;

 private:
  void ShowBomb(const char* flag);

  Ref<ScratcherManager> ScratchManager;
  bool InProgress = false;
};

}  // namespace bingo::economy
