// A friend who can be picked for a gift request.
#pragma once

#include "online/social/fb_helper.h"

namespace bingo::online {

class ButtonFriend : public Component {
 public:
  void Init(const FBFriend& person);
  void OnSelectPressed() { SetSelected(!Selected); }
  void OnSelect() { SetSelected(true); }

  bool Selected = false;
  std::string FbId;

 protected:
  void Awake() override;

 private:
  void SetSelected(bool selected);
};

}  // namespace bingo::online
