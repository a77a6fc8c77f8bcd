/*
 * Fills a friend's row and flips its mark at each tap; SetSelected keeps the flag that
 * GiftCenter::Send reads in step with what the row shows.
 */
#include "online/gifts/button_friend.h"

namespace bingo::online {

void ButtonFriend::Awake() {
  OnClick(node(), [this] { OnSelectPressed(); });
}

void ButtonFriend::Init(const FBFriend& person) {
  FbId = person.FbId;
  Find("Name").SetText(person.UserName);
  Find("Icon").SetPicture(person.Icon);
  SetSelected(false);
}

void ButtonFriend::SetSelected(bool selected) {
  Selected = selected;
  Find("Selected").SetActive(selected);
  Find("Name").SetColor(node().Get<Color>(selected ? "selectedColor" : "restingColor"));
}

}  // namespace bingo::online
