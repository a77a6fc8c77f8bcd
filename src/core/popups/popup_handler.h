// A group of windows of which one is open.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace bingo::core {

// Its item lists the windows' paths in `popups`. A sibling "BlockingImage" is shown while the group is.
class PopupHandler : public Component {
 public:
  void SetCurrentOpenWindowIndex(int index) { indexOfCurrentPopup = index; }
  void CloseCurrentPopup();
  void ClosePopups();
  std::vector<Node> popups() const;

 protected:
  void OnEnable() override { ShowBlockingImage(true); }
  void OnDisable() override { ShowBlockingImage(false); }

 private:
  void ShowBlockingImage(bool shown) const;

  int indexOfCurrentPopup = 0;
};

}  // namespace bingo::core
