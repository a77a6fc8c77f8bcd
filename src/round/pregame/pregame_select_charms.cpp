// The pre-game screen's second page, where one charm may be chosen for the round.
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/toast/powerup_toast.h"
#include "round/pregame/charms.h"
#include "round/pregame/pregame_select.h"

namespace bingo::round {
namespace {

using core::PassivePowerupType;
using core::PlayerProfile;
using core::PowerupToast;
using core::SoundManager;

}  // namespace

// Relies on the toggles standing in the same order as Charms(), since the child index picks the
// entry for the key, the name and the lock text.
void PregameSelect::BindCharms() {
  passivePage.Find("Total/Gems/Text").SetText(std::to_string(PassivePowerUpCost));
  int index = 0;
  for (const Node& toggle : passivePage.Find("Holder").Children()) {
    // The toggle's name is how BuyPassivePowerup and EquipPowerUp find the charm again through
    // FindCharm, so renaming a toggle elsewhere would break the lookup.
    if (const std::string& key = Charms().at(index).key; !key.empty()) toggle.SetName(key);
    OnClick(toggle, [this, toggle] { BuyPassivePowerup(toggle); });
    OnClick(toggle.Find("Locked"), [this, index] { ShowLockToast(index); });
    ++index;
  }
}

void PregameSelect::SetPreviousPassivePowerup() {
  PlayerProfile& player = *PlayerProfile::Instance;
  const int lastCity = player.GetLastUnlockedCity()->GetModelId();
  int index = 0;
  for (const Node& toggle : passivePage.Find("Holder").Children()) {
    // The index serves both as the charm's number and as a city's model id: charm 3 needs the last
    // unlocked city to be 3 or higher, and must be earned as well.
    const bool unlocked = index <= lastCity && IsCharmEarned(player, index);
    toggle.SetInteractable(unlocked);
    toggle.Find("Locked").SetActive(!unlocked);
    toggle.Find("Icon").SetActive(unlocked);
    toggle.Find("Text").SetText(unlocked ? Charms().at(index).name : "???");

    // Compares the old index and then raises it, so the uses of index in this pass have to stay
    // above this line.
    const bool chosen = index++ == static_cast<int>(passivePowerup);
    const bool usable = unlocked && player.Gems >= PassivePowerUpCost;
    toggle.SetOn(chosen && usable);
    // A stored charm that is locked or can no longer be paid for is cleared and saved at once, so
    // that GemsDue does not count it later.
    if (chosen && !usable) {
      ChoosePassive(PassivePowerupType::NONE);
      SaveUserChoice();
    }
  }
}

void PregameSelect::ShowLockToast(int index) {
  Scene::Find<PowerupToast>()->ShowPowerupToastAnimation(Charms().at(index).lockedText, index);
}

void PregameSelect::BuyPassivePowerup(const Node& passivePw) {
  Log::Info("Buy Passive Power-up Called......... ");
  // A name that FindCharm does not know counts as charm 0 here, while EquipPowerUp ignores it.
  const int index = std::max(FindCharm(passivePw.Name()), 0);
  if (page_ != Page::Charms || !IsCharmEarned(*PlayerProfile::Instance, index)) return;
  SoundManager::Instance->PlayClickSound();

  const auto menu = core::Menu::Current();
  if (PlayerProfile::Instance->Gems < PassivePowerUpCost) {
    // The click may already have turned the toggle on; this turns it off again along with the
    // choice.
    ChoosePassive(PassivePowerupType::NONE);
    menu->OpenStore(static_cast<int>(core::Enumerators::StoreTab::Gems));
  } else if (passivePw.IsOn()) {
    Log::Info("Buy Passive Power-up Called......... 1 .....");
    // The toggle is on, but passivePowerup stays as it was until EquipPowerUp or UnequipPowerUp is
    // called. No gems are taken on this page; BuyTicket charges them.
    menu->ShowCharmPopUp(passivePw, false, PassivePowerUpCost);
    Scene::Find<PowerupToast>()->ShowPowerupToastAnimation(
        PassivePowerupDescription(static_cast<PassivePowerupType>(index)), index);
  } else {
    Log::Info("Deselect Power-Up");
    DropPassive();
  }
}

void PregameSelect::EquipPowerUp(const Node& passivePw) {
  Log::Info("Select Power-Up");
  SoundManager::Instance->PlayClickSound();
  const int index = FindCharm(passivePw.Name());
  if (index >= 0) ChoosePassive(static_cast<PassivePowerupType>(index));
}

void PregameSelect::UnequipPowerUp(const Node& obj) {
  obj.SetOn(false);
  DropPassive();
}

// Sets each toggle from the type, so at most one is on, then redraws and tells the listeners, for
// NONE too. The player's record is not touched.
void PregameSelect::ChoosePassive(PassivePowerupType type) {
  passivePowerup = type;
  int index = 0;
  for (const Node& toggle : passivePage.Find("Holder").Children())
    toggle.SetOn(index++ == static_cast<int>(type));
  ShowChoice();
  PassivePowerupSelectEvent.Raise(type);
}

// Unlike a choice, which the purchase stores, this goes to the record at once.
void PregameSelect::DropPassive() {
  ChoosePassive(PassivePowerupType::NONE);
  PlayerProfile& player = *PlayerProfile::Instance;
  player.passivePowerUp = static_cast<int>(PassivePowerupType::NONE);
  core::EventManager::TriggerUpdateIntValueEvent(core::FBKeys::PASSIVE_POWER_UP, player.passivePowerUp);
}

}  // namespace bingo::round
