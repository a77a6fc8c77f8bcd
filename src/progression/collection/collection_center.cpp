/*
 * Runs the list of cities, the page of the chosen one and the popups over that page. Awake makes
 * the rows and names each by its city's model id, which is how RefreshList finds them again.
 * Pressing a row stores currentCity, which the card and puzzle handlers then read, and fills the
 * page, made on first use. Closing takes two steps: CloseCity starts the clip, and the
 * OnCityClosed cue refreshes the list and hides the page.
 */
#include "progression/collection/collection_center.h"

#include "core/common/debug_log.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "progression/city/city_progress.h"
#include "progression/profile/count_badge.h"
#include "progression/profile/user_profile.h"
#include "progression/puzzle/big_puzzle_script.h"
#include "progression/puzzle/puzzle_rules.h"

namespace bingo::progression {
namespace {

using core::PlayerProfile;
using core::SoundManager;

// FillBanner goes first because it shows the charm's mark for any owned city that has a charm; the
// lines after it then hide the icon until the charm is earned. The badge counts the puzzle pieces
// not yet revealed.
void ShowOwnedRow(const Node& row, const CollectionItem& item, const core::UsersCity& city) {
  const Node banner = row.Find("Unlocked");
  FillBanner(banner, item, true);
  banner.Trigger("fade");
  const bool earned = city.HasUnlockedPassivePowerup();
  const Node charm = banner.Find("TitleBg/PassivePowerup");
  charm.Set("earned", earned);
  charm.Find("Icon").SetActive(earned);
  charm.Find("Icon").SetPicture(item.passivePowerupIconUnlocked);
  ShowCount(banner.Find("Notification"),
            UnrevealedCount(PlayerProfile::Instance->GetSavedPuzzle(item.cityModelId)));
}

}  // namespace

void CollectionCenter::Awake() {
  itemListTransform = Find("List");
  for (const CollectionItem& item : CollectionItems()) {
    // A seasonal city is not won with stars, so it is listed only once the player has been there.
    if (item.seasonal && !PlayerProfile::Instance->IsCityUnlocked(item.cityModelId)) continue;
    const Node row = itemListTransform.Instantiate("progression/collection/CollectionRow");
    // RefreshList looks the row up by this name, so the two must stay the same.
    row.SetName(std::to_string(item.cityModelId));
    OnClick(row, [this, city = item.cityModelId] { OnCityPressed(city); });
  }
  OnCue(node(), "OnCityClosed", [this] { OnCityClosed(); });
}

void CollectionCenter::OnEnable() {
  Log::Info("Enabling Collection center");
  RefreshList();
}

// Nothing animates while hidden, so everything is put away at once.
void CollectionCenter::OnDisable() {
  // Without a page no city has been opened yet, so the popups do not exist either and there is
  // nothing to put away.
  if (page_.node()) {
    for (const char* name : {"Card", "CardPuzzle"}) {
      if (Find(name).ActiveSelf()) Popup(name)->Exit();
    }
    // Left set, this would send the next CloseCard to the puzzle popup.
    puzzleOpened = false;
    HideCityPage();
  }
  Log::Info("Disabling Collection center");
}

void CollectionCenter::RefreshList() {
  bool ownsAny = false;
  for (const CollectionItem& item : CollectionItems()) {
    const Node row = itemListTransform.TryFind(std::to_string(item.cityModelId));
    // Awake makes no row for a seasonal city the player has not unlocked.
    if (!row) continue;
    const core::UsersCity* city = PlayerProfile::Instance->GetUsersCityByModelId(item.cityModelId);
    row.Set("owned", city != nullptr);
    city ? ShowOwnedRow(row, item, *city) : FillBanner(row.Find("Locked"), item, false);
    ownsAny |= city != nullptr;
  }
  // Played once after the loop, however many cities are owned.
  if (ownsAny) SoundManager::Instance->PlayUnlockItemSFX();
}

// Must run only once, as each call instantiates another page and pair of popups; OnCityPressed
// sees to that by testing page_ first.
void CollectionCenter::MakeCityPage() {
  page_ = CityPage(node().Instantiate("progression/collection/CityPage"));
  OnClick(page_.node().Find("Back"), [this] { CloseCity(); });
  OnClick(page_.PuzzleCard(), [this] { OnPuzzleCardPressed(); });
  for (int slot = 0; slot < core::GameConst::SHADOW_CARD_PER_LEVEL; ++slot) {
    OnClick(page_.ShadowCard(slot), [this, slot] { OnCardPressed(slot); });
  }
  OnClick(node().Instantiate("progression/collection/CardPopup").Find("BG/Close"), [this] { CloseCard(); });
  const Node puzzle = node().Instantiate("progression/puzzle/PuzzlePopup");
  OnClick(puzzle.Find("BG/Close"), [this] { ClosePuzzleCard(); });
  // Each piece shown brings the menu's and the profile's counters up to date at once. The page's
  // own badge waits for ClosePuzzleCard.
  puzzle.Find("BG/Puzzle").GetComponent<BigPuzzleScript>()->PieceShown.Add(this, [this] {
    core::Menu::Current()->UpdateNotificationCounter();
    node().GetComponentInParent<UserProfile>()->UpdateCollectionNotificationCounter();
  });
}

void CollectionCenter::OnCityPressed(int cityModelId) {
  currentCity = cityModelId;
  // This check has to come before Show, which needs the player's record of the city.
  if (!PlayerProfile::Instance->IsCityUnlocked(currentCity)) return SoundManager::Instance->PlayFailSound();
  if (!page_.node()) MakeCityPage();
  // The lookup finds an entry because the rows are made from the same table.
  page_.Show(*GetCollectionItemByCityModelId(currentCity));
  Find("Shield0").SetActive(true);
  node().Trigger("open");
}

void CollectionCenter::CloseCity() {
  // A second press while the clip runs must not start it again.
  if (node().CurrentClip() != "close") node().Trigger("close");
}

void CollectionCenter::OnCityClosed() {
  // Pieces revealed on the page change the count on the city's row, so the rows are filled again.
  RefreshList();
  HideCityPage();
}

void CollectionCenter::HideCityPage() const {
  page_.node().SetActive(false);
  Find("Shield0").SetActive(false);
}

Ref<core::PopupLeftToRight> CollectionCenter::Popup(std::string_view name) const {
  return Find(name).GetComponent<core::PopupLeftToRight>();
}

void CollectionCenter::OnCardPressed(int index) {
  const CollectionItem& item = *GetCollectionItemByCityModelId(currentCity);
  // A card the player does not hold opens no popup; its name and picture stay hidden on the page
  // too.
  if (PlayerProfile::Instance->GetUserCityShadowcardCount(currentCity, item.ShadowCardId(index)) <= 0) {
    return core::DebugLog("Cannot Open the Card");
  }
  SoundManager::Instance->PlayClickSound();
  Popup("Card")->Open();
  const Node card = Find("Card/BG");
  card.Find("Title/Name").SetText("Shadow Card: " + item.cardName[index]);
  card.Find("Icon").SetPicture(item.cardsIcon[index]);
  card.Find("Descp").SetText(item.cardDescp[index]);
  card.Find("Rewards").SetText(fmt::format("Reward     {}", item.cardUnlockReward[index]));
}

// Closes whichever popup puzzleOpened says is up.
void CollectionCenter::CloseCard() { puzzleOpened ? ClosePuzzleCard() : Popup("Card")->Close(); }

void CollectionCenter::OnPuzzleCardPressed() {
  puzzleOpened = true;
  SoundManager::Instance->PlayClickSound();
  Popup("CardPuzzle")->Open();
  Find("CardPuzzle").Set("city", currentCity);
  Find("CardPuzzle/BG/Puzzle").GetComponent<BigPuzzleScript>()->SetupCard(currentCity);
  Find("CardPuzzle/BG/Rewards").SetText(PuzzleFraction(currentCity));
}

void CollectionCenter::ClosePuzzleCard() {
  puzzleOpened = false;
  // No piece is spent on a popup that is leaving.
  Find("CardPuzzle/BG/Puzzle").GetComponent<BigPuzzleScript>()->StopRevealing();
  // Counted after revealing has stopped, so that the badge takes in the pieces shown while the
  // popup was open.
  page_.UpdateCityNotification(currentCity);
  Popup("CardPuzzle")->Close();
}

}  // namespace bingo::progression
