// The signpost beside every third city, which opens that set's chests.
#pragma once

#include "platform/engine/component.h"

namespace bingo::progression {

class MilestoneSign : public Component {
 public:
  void SetIndex(int setIndex);
  void CustomButton_onClick();

 protected:
  void Awake() override;

 private:
  int index = 0;
};

}  // namespace bingo::progression
