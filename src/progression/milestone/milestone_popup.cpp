/*
 * Shows one milestone set and hands out its chests. A sign activates the node and then calls
 * MilestoneClicked, which stores the set and its star total and fills the rows and columns from
 * them. ChestClicked relies on that stored state, collects through the profile and redraws its
 * row.
 */
#include "progression/milestone/milestone_popup.h"

#include <fmt/core.h>

#include "core/menu/menu.h"
#include "core/pictures/sprite_manager.h"
#include "core/popups/popup_motion.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "progression/city/city_progress.h"

namespace bingo::progression {

using core::Menu;
using core::PlayerProfile;
using core::SoundManager;

void MilestonePopup::Awake() {
  OnClick(Find("Frame/Close"), [this] { Close(); });
  // A row's place among the children is its chest index, so the rows must follow the order of
  // MilestoneSet::chestReq and not outnumber it.
  parentChests = Find("Frame/Chests").Children();
  for (int i = 0; i < std::ssize(parentChests); ++i) {
    OnClick(parentChests[i].Find("ChestSection/Right/OpenButton"), [this, i] { ChestClicked(i); });
  }
}

void MilestonePopup::OnEnable() {
  Menu::Current()->isPopup = true;
  SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>("popupSFX"));
  StartRoutine(core::GrowPopup(Find("Frame")));
}

// Clears the menu's popup flag that OnEnable set; hiding the node in another way would leave it
// set.
void MilestonePopup::Close() {
  Menu::Current()->isPopup = false;
  SoundManager::Instance->PlayClickSound();
  node().SetActive(false);
}

void MilestonePopup::MilestoneClicked(int index) {
  // Set 1 covers cities 3, 4 and 5. Both this and the star count must be in place before
  // SetUpChest reads them.
  set_ = {index};
  starCount = PlayerProfile::Instance->GetRangeStarCount(set_.begin(), set_.end());
  for (int chest = 0; chest < std::ssize(parentChests); ++chest) SetUpChest(chest);

  int cityId = set_.begin();
  for (const Node& column : Find("Frame/Cities").Children()) {
    column.Find("Title").SetPicture(core::SpriteManager::GetCityNameSprite(cityId));
    // The id moves on only here, after the title has used it, so both parts of a column show the
    // same city.
    column.Find("StarParent").Set("earned", StarsEarnedIn(cityId++));
  }
  // The bar is full at the last chest's requirement: 12 stars of 15 fill 0.8 of it.
  Find("Frame/StarSlider").SetFill(static_cast<float>(starCount) / MilestoneSet::chestReq.back());
  Find("Frame/StarCount").SetText(std::to_string(starCount));
}

void MilestonePopup::SetUpChest(int index) {
  const auto chests = PlayerProfile::Instance->GetMilestoneSet(set_.index);
  // Without a record for the set, the row keeps its present look.
  if (!chests) return;
  const Node& row = parentChests[index];
  const bool opened = chests->at(index);
  // Zero or less means the chest can be opened. With 7 stars, the chest for 9 lacks 2 and shows "2
  // Stars", while the chest for 6 shows its button.
  const int missing = MilestoneSet::chestReq.at(index) - starCount;
  row.Find("ChestSection").SetActive(!opened);
  row.Find("AmountOfCurrencyEarnedParent").SetActive(opened);
  // The layer covers chests already opened as well as those still out of reach.
  row.Find("LockedLayer").SetActive(opened || missing > 0);
  row.Find("ChestSection/Right/Needs").SetActive(missing > 0);
  row.Find("ChestSection/Right/AmountOfStars").SetActive(missing > 0);
  row.Find("ChestSection/Right/OpenButton").SetActive(missing <= 0);
  row.Find("ChestSection/Star/NumberOfStars").SetText(std::to_string(MilestoneSet::chestReq[index]));
  row.Find("ChestSection/Right/AmountOfStars")
      .SetText(fmt::format("{} Star{}", missing, missing == 1 ? "" : "s"));
  row.Find("AmountOfCurrencyEarnedParent/CurrencyAmount")
      .SetText(std::to_string(MilestoneSet::kGemsPerChest));
}

void MilestonePopup::ChestClicked(int index) {
  // The method is public, so it checks the index and the stars itself and does not count on the
  // button being hidden.
  if (index < 0 || index >= std::ssize(parentChests) || starCount < MilestoneSet::chestReq.at(index)) return;
  PlayerProfile& profile = *PlayerProfile::Instance;
  const bool newly = profile.CollectMilestone(set_.index, index);
  SetUpChest(index);
  // The row is redrawn either way, but the animation, the sound and the gem update follow only a
  // first collection.
  if (!newly) return;
  parentChests[index].Trigger("open");
  SoundManager::Instance->PlayOneShotClipAt(SoundManager::TreasureChestSFX);
  Menu::Current()->UpdateGem(MilestoneSet::kGemsPerChest, true, profile.Gems);
}

}  // namespace bingo::progression
