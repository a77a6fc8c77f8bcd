// One milestone set: its cities' stars and its four chests. A child of the map's menu, hidden until asked
// for.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "progression/milestone/milestone_set.h"

namespace bingo::progression {

class MilestonePopup : public Component {
 public:
  void MilestoneClicked(int index);
  void ChestClicked(int index);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Close();
  void SetUpChest(int index);

  std::vector<Node> parentChests;
  MilestoneSet set_;
  int starCount = 0;
};

}  // namespace bingo::progression
