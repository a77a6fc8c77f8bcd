/*
 * Opens the milestone popup for the set whose index the map gave this sign; without a popup in the
 * menu, a click does nothing more than log.
 */
#include "progression/milestone/milestone_sign.h"

#include "core/menu/menu.h"
#include "platform/engine/log.h"
#include "progression/milestone/milestone_popup.h"

namespace bingo::progression {

void MilestoneSign::Awake() {
  OnClick(node(), [this] { CustomButton_onClick(); });
}

void MilestoneSign::SetIndex(int setIndex) {
  index = setIndex;
  // Gives each sign its own node name, such as MilestoneSign1 for set 1.
  node().SetName(fmt::format("MilestoneSign{}", index));
}

void MilestoneSign::CustomButton_onClick() {
  Log::Info("testtttt{}", index);
  const Node popup = core::Menu::Current()->Root().TryFind("MilestonePopup");
  if (!popup) return;
  // The popup is shared by the signs, so MilestoneClicked refills it at every click.
  popup.SetActive(true);
  popup.GetComponent<MilestonePopup>()->MilestoneClicked(index);
}

}  // namespace bingo::progression
