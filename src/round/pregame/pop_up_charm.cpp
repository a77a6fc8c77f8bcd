/*
 * Runs the charm popup in two forms: SetCurrentCharm offers a charm to equip, and SetPowerUpCost
 * says that gems are short and leads to the store. Both share the "don't show" tick, saved under a
 * different key.
 */
#include "round/pregame/pop_up_charm.h"

#include <fmt/format.h>

#include "core/common/enumerators.h"
#include "core/menu/menu.h"
#include "core/popups/popup_center.h"
#include "platform/services/settings_store.h"
#include "round/pregame/charms.h"
#include "round/pregame/pregame_select.h"

namespace bingo::round {

void PopUpCharm::Awake() {
  popup = node().GetComponent<core::PopupCenter>();
  dontShowGO = Find("DontShow");
}

void PopUpCharm::SetCurrentCharm(const Node& charm) {
  currentCharm = charm;
  state = Settings().GetInt(charm.Name()) > 0;
  // An unknown charm leaves title and description as they were.
  if (const int index = FindCharm(charm.Name()); index >= 0) {
    node().Set("charm", index);
    Find("Title").SetText(Charms()[index].name);
    Find("Description").SetText(PassivePowerupDescription(static_cast<core::PassivePowerupType>(index)));
  }
  Find("Price/Text").SetText(std::to_string(PassivePowerUpCost));
  OnClick(Find("Equip"), [this] { Equip(); });
  OnClick(dontShowGO, [this] { DontShowItAgain(currentCharm.Name()); });
  // Closing the popup in any way but Equip counts as a refusal and unequips the charm.
  popup->Closing.Add(this, [this] {
    if (!equipped_) Scene::FindAny<PregameSelect>()->UnequipPowerUp(currentCharm);
  });
}

void PopUpCharm::SetPowerUpCost(int cost) {
  Find("Description").SetText(fmt::format("You need {} Gems to use this Power Up.", cost));
  OnClick(Find("Store"), [this] { OpenStoreFromPopUp(); });
  // One key for all charms, unlike the key per charm above.
  OnClick(dontShowGO, [this] { DontShowItAgain(kNotEnoughGemsKey); });
}

void PopUpCharm::Equip() {
  // Set before Close(), so that the Closing handler does not unequip the charm.
  equipped_ = true;
  popup->Close();
  Scene::FindAny<PregameSelect>()->EquipPowerUp(currentCharm);
}

void PopUpCharm::OpenStoreFromPopUp() {
  popup->Close();
  core::Menu::Current()->OpenStore(static_cast<int>(core::Enumerators::StoreTab::Gems));
}

void PopUpCharm::DontShowItAgain(const std::string& key) {
  // Each press flips the tick and saves it at once, so a second press undoes the first.
  state = !state;
  dontShowGO.Set("ticked", state);
  Settings().SetInt(key, state ? 1 : 0);
  Settings().Flush();
}

}  // namespace bingo::round
