// The button of one casino game; its item's `typeOfMiniGame` says which.
#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace bingo::economy {

class CasinoGenericButton : public Component {
 public:
  void ButtonClicked();
  void SetTitleImage(std::string_view picture) { Find("TitleImage").SetPicture(picture); }
  void SetName(std::string_view name) { Find("Name").SetText(name); }
  void SetDescription(std::string_view description) { Find("Description").SetText(description); }

 protected:
  void Awake() override;
};

}  // namespace bingo::economy
