// Shows what has just been bought, over the store.
#pragma once

#include "platform/engine/component.h"

namespace bingo::economy {

class StoreConfirmationPopup : public Component {
 public:
  void MakeConfirmationPopUp(std::string_view desc, std::string_view picture) {
    Find("Description").SetText(desc);
    Find("Image").SetPicture(picture);
  }
  void DestroyPopUp() { node().Destroy(); }

 protected:
  void Awake() override {
    for (const char* button : {"Close", "OK"}) OnClick(Find(button), [this] { DestroyPopUp(); });
  }
};

}  // namespace bingo::economy
