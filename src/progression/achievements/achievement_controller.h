// The profile's awards page: every stage of every achievement, the earned ones first, to be collected.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace bingo::progression {

class AchievementController : public Component {
 protected:
  void Awake() override { allItemList = Find("List"); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct AchListItem {
    std::string icon;
    std::string displayName;
    int prize = 0;
    int flatIndex = 0;
    bool earned = false;
    bool collectable = false;
  };

  void CheckForUnlockedAchievements() const;
  void InitAchieventList();
  Routine RefreshAchievementList(std::vector<AchListItem> items);
  void AddRow(const AchListItem& item);
  void ClickedAchievement(int amount, const Node& row, int flatIndex) const;

  Node allItemList;
};

}  // namespace bingo::progression
