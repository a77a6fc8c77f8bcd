// A reward popup of the game-over screen: what one kind of item brought, paid when the player collects.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "round/gameover/payout.h"

namespace bingo::round {

class GameEndCollectItem : public Component {
 public:
  // Power-ups from chests are granted and saved here, not on collecting.
  void Init(core::CollectedItemType type, int amount);
  // Acts once.
  void Collect(bool share);
  // Pays as if collected, unless it has been, and leaves the sequence where it is.
  void Settle();

 protected:
  void Awake() override;

 private:
  void ShowAward(const std::string& icon, const std::string& text) const;
  void ShowRewards(int powerups) const;
  void GrantPowerups();

  core::CollectedItemType collectedType{};
  int collectedAmount = 0;
  std::string FBShareTitle;
  std::string FBShareDescription;
  Payout payout_;
  bool collected_ = false;
};

}  // namespace bingo::round
