// A reward popup of the game-over screen: what one kind of item brought, paid when the player collects.
#pragma once

#include <optional>
#include <string>

#include "core/common/powerup_type.h"
#include "platform/engine/component.h"
#include "round/gameover/payout.h"

namespace bingo::round {

class GameEndCollectItem : public Component {
 public:
  // Power-ups from chests are granted and saved here, not on collecting.
  void Init(core::CollectedItemType type, int amount);
  // For a settled round, whose record has the prize already: `granted` is the kind of power-ups that the
  // settling drew, and `gemsFit` whether the purse took the gems. Collecting counts the prize up and credits
  // nothing.
  void InitPaid(core::CollectedItemType type, int amount, core::PowerupType granted, bool gemsFit);
  // Acts once.
  void Collect(bool share);
  // Credits the prize as if collected, unless it has been, with the counters holding it back; the popup
  // stays for the player to collect.
  void Settle();

 protected:
  void Awake() override;

 private:
  void ShowAward(const std::string& icon, const std::string& text) const;
  void ShowRewards(int powerups) const;
  void Fill(core::CollectedItemType type, int amount, std::optional<core::PowerupType> granted);
  void ShowPowerups(core::PowerupType kind);

  core::CollectedItemType collectedType{};
  int collectedAmount = 0;
  std::string FBShareTitle;
  std::string FBShareDescription;
  Payout payout_;
  bool collected_ = false;
  // The record has the prize.
  bool paid_ = false;
  bool gemsFit_ = true;
};

}  // namespace bingo::round
