/*
 * Writes one city's collection page straight onto its nodes, from the city's CollectionItem and
 * the player's profile. Show is the way in: it works out once whether the charm is earned, hands
 * that to the header and the charm section, then fills the statistics, the cards and the puzzle
 * card. No city is remembered here, so the same page can be shown again for another city and is
 * overwritten. FillBanner is shared with the rows of the city list.
 */
#include "progression/collection/city_page.h"

#include <fmt/core.h>

#include "core/common/game_const.h"
#include "core/record/player_profile.h"
#include "progression/city/city_progress.h"
#include "progression/profile/count_badge.h"
#include "progression/puzzle/puzzle_rules.h"

namespace bingo::progression {
namespace {

using core::GameConst;
using core::PlayerProfile;

// Beyond this city the header shows the charm whether it is earned or not, and the preview stands still.
constexpr int kLastAnimatedCharmCity = 4;
constexpr float kPreviewScale = 2.2f;
constexpr char kUnknown[] = "???";

}  // namespace

// An owned city shows its percentage in the Completed text, and one not owned shows the stars it
// takes. The charm's mark needs both ownership and a charm, so it stays hidden for a city without
// one.
void FillBanner(const Node& banner, const CollectionItem& item, bool owned) {
  banner.Set("city", item.cityModelId);
  banner.Find("IconBg/Icon").SetPicture(owned ? item.iconUnlocked : item.iconLocked);
  banner.Find("IconBg/ItemName").SetText(item.itemName);
  banner.Find("TitleBg/Title").SetPicture(owned ? item.titleUnlocked : item.titleLocked);
  banner.Find("TitleBg/PassivePowerup").SetActive(owned && item.HasCharm());
  banner.Find("Completed").SetText(owned ? item.GetCompletePercent() : item.StarsToUnlock());
}

Node CityPage::Section(std::string_view name) const {
  return page_.Find("Scroll View/Viewport/AllItemsList").Find(name);
}

// Slots count from 0 but the nodes from 1, so slot 0 is Item1.
Node CityPage::ShadowCard(int slot) const { return Section("Card").Find(fmt::format("Item{}", slot + 1)); }

// The player must already own the city: its record is used here without a null test.
void CityPage::Show(const CollectionItem& item) const {
  const int city = item.cityModelId;
  const bool charmEarned = PlayerProfile::Instance->GetUsersCityByModelId(city)->HasUnlockedPassivePowerup();
  page_.SetActive(true);
  // The page is reused, so it would otherwise open where the last city was left.
  page_.Find("Scroll View").Call("scrollToTop");
  ShowHeader(item, charmEarned);
  ShowStats(city);
  // The charm section gets the stricter flag, so that a city without a charm is never drawn as
  // earned.
  ShowCharm(item, charmEarned && item.HasCharm());
  ShowCards(item);
  PuzzleCard().Find("Item2/Name").SetText(PuzzleFraction(city));
  UpdateCityNotification(city);
}

void CityPage::UpdateCityNotification(int cityModelId) const {
  ShowCount(PuzzleCard().Find("Notification"),
            UnrevealedCount(PlayerProfile::Instance->GetSavedPuzzle(cityModelId)));
}

void CityPage::ShowHeader(const CollectionItem& item, bool charmEarned) const {
  const Node header = page_.Find("Header");
  FillBanner(header, item, true);
  const bool shown = charmEarned || item.cityModelId > kLastAnimatedCharmCity;
  header.Find("TitleBg/PassivePowerup").Set("earned", shown);
  header.Find("TitleBg/PassivePowerup/Icon")
      .SetPicture(shown ? item.passivePowerupIconUnlocked : item.passivePowerupIconLocked);
}

void CityPage::ShowStats(int cityModelId) const {
  const PlayerProfile& player = *PlayerProfile::Instance;
  const Node stats = page_.Find("Header/Stats");
  stats.Find("Bingos/Value").SetText(std::to_string(player.GetLevelBingos(cityModelId)));
  stats.Find("ShadowCards/Value")
      .SetText(fmt::format("{}/{}", player.GetLevelShadowCardUnlocked(cityModelId),
                           GameConst::SHADOW_CARD_PER_LEVEL));
  stats.Find("BlackoutBingos/Value")
      .SetText(player.GetUsersCityByModelId(cityModelId)->GetFourCornerBingosCompletedAsFraction());
}

void CityPage::ShowCharm(const CollectionItem& item, bool earned) const {
  const Node section = Section("PassivePowerup");
  const Node frame = section.Find("IconBg");
  // Each call for an earned charm instantiates a preview into this frame, so those of an earlier
  // call are cleared first, even when this city will have none.
  for (const Node& child : frame.Children()) {
    if (child.Name() != "Preview") continue;
    child.SetActive(false);
    child.Destroy(0.1f);
  }

  section.Find("Title/Name").SetText(item.HasCharm() ? item.passivePoweupName : "Coming Soon!");
  section.Find("Descp").SetText(earned ? item.passivePowerupDescp : kUnknown);
  section.Find("Costs").SetText("Costs  " + (earned ? std::to_string(item.passivePowerupCost) : kUnknown));
  // The goal is for a charm that exists and is still to be won; "Coming Soon!" stands without one.
  section.Find("Goal").SetActive(item.HasCharm() && !earned);
  section.Find("Goal").SetText(fmt::format(
      "Win {} bingos here to unlock", core::StarSetJson::GetRequiredBingoCountFromLevel(item.cityModelId)));
  frame.Find("Icon").SetActive(!earned);
  frame.Find("Icon").SetPicture(item.passivePowerupIconLocked);
  if (!earned) return;
  const Node preview =
      frame.Instantiate("progression/collection/CharmPreview", {{"charm", item.passivePowerupIconUnlocked}});
  preview.SetScale(kPreviewScale);
  if (item.cityModelId <= kLastAnimatedCharmCity) preview.Find("Base").Trigger("start");
}

void CityPage::ShowCards(const CollectionItem& item) const {
  for (int slot = 0; slot < GameConst::SHADOW_CARD_PER_LEVEL; ++slot) {
    // One copy is enough to reveal a card; further copies change nothing here.
    const bool held =
        PlayerProfile::Instance->GetUserCityShadowcardCount(item.cityModelId, item.ShadowCardId(slot)) > 0;
    const Node card = ShadowCard(slot);
    card.Find("Icon").SetPicture(held ? item.cardsUnlocked[slot] : item.cardsLocked[slot]);
    card.Find("Name").SetText(held ? item.cardName[slot] : kUnknown);
  }
}

}  // namespace bingo::progression
