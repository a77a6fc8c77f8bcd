/*
 * Runs the dauber shop. Awake builds a row for each style and a swatch for each colour, and an
 * entry's position in the settings is its id throughout: in the row's name, its click handler and
 * the profile. A row's state is not stored but worked out from the profile by OfferOf, both when
 * drawing and when a tap is handled, so a tap selects an owned style and otherwise tries to buy
 * it. Selecting and buying update the profile before they raise their event.
 */
#include "progression/daubers/custom_daubs.h"

#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/clock.h"

namespace bingo::progression {
namespace {

using core::EventManager;
using core::FBKeys;
using core::GameSettings;
using core::PlayerProfile;
using core::SoundManager;

constexpr char buyDauberSFX[] = "Sounds/Effects/buyDauberSFX";
constexpr char changeDauberSFX[] = "Sounds/Effects/changeDauberSFX";
constexpr double kSettleSeconds = 0.4;

enum class Offer { Owned, ForSale, LevelTooLow };

// Ownership is tested first, so an owned style stays usable whatever the player's level.
// Otherwise, with an UnlockLevel of 10, a player at level 10 may buy and one at level 9 may not.
Offer OfferOf(int style) {
  const PlayerProfile& player = *PlayerProfile::Instance;
  if (player.DaubsUnlocked[style]) return Offer::Owned;
  return player.Level >= GameSettings::instance->CustomRivuVeems[style].UnlockLevel ? Offer::ForSale
                                                                                    : Offer::LevelTooLow;
}

void ShowOffer(const Node& row, Offer offer) {
  row.Find("Tick").SetActive(offer == Offer::Owned);
  row.Find("Button/Purchased").SetActive(offer == Offer::Owned);
  row.Find("Button/Cost").SetActive(offer == Offer::ForSale);
  row.Find("Button/LevelUnlocked").SetActive(offer == Offer::LevelTooLow);
  // Buy does not test the level itself, so a row that is still locked must not take taps.
  row.SetInteractable(offer != Offer::LevelTooLow);
}

}  // namespace

void CustomDaubs::Awake() {
  const GameSettings& settings = *GameSettings::instance.get();
  const Color rowColor = settings.CustomDaubColors.at(node().Get<int>("defaultColor"));
  for (const core::CustomRivuVeem& style : settings.CustomRivuVeems) {
    // Read before the row is added, so the size is the new row's own index: 0 for the first.
    const int index = static_cast<int>(styleRows_.size());
    const Node row = styleRows_.emplace_back(Find("List").Instantiate("progression/daubers/DauberRow"));
    row.SetName(std::to_string(index));
    row.Find("Icon").SetPicture(style.Icon);
    row.Find("Icon").SetColor(rowColor);
    row.Find("Text").SetText(style.ItemName);
    row.Find("Button/Cost/Text").SetText(std::to_string(style.Price));
    row.Find("Button/LevelUnlocked/Text").SetText(fmt::format("Lvl {}", style.UnlockLevel));
    OnClick(row, [this, index] { OnDaubSelect(index); });
  }

  selectColorTransform = Find("SelectColor");
  for (const Color& color : settings.CustomDaubColors) {
    const int index = static_cast<int>(colorRows_.size());
    const Node row = colorRows_.emplace_back(
        selectColorTransform.Find("Colors").Instantiate("progression/daubers/Swatch", {{"shade", color}}));
    row.SetName(std::to_string(index));
    OnClick(row, [this, index] { OnSelectColor(index); });
  }
  OnClick(Find("Active/ChangeColor"), [this] { OpenColorSelect(true); });
  OnClick(selectColorTransform.Find("Active/Done"), [this] { OpenColorSelect(false); });
}

void CustomDaubs::OnEnable() {
  // Closed before the headers are refreshed, so that the one inside this panel does not play its
  // stamp.
  selectColorTransform.SetActive(false);
  Refresh();
  RefreshColor();
}

void CustomDaubs::Refresh() const {
  bool anyForSale = false;
  for (int style = 0; style < std::ssize(styleRows_); ++style) {
    const Node& row = styleRows_[style];
    const Offer offer = OfferOf(style);
    ShowOffer(row, offer);
    // The style in use leaves the list, as the header already shows it.
    row.SetActive(offer != Offer::Owned || style != PlayerProfile::Instance->GetSelectedDaub());
    row.Trigger(offer == Offer::ForSale ? "fade" : "rest");
    anyForSale |= offer == Offer::ForSale;
  }
  if (anyForSale) SoundManager::Instance->PlayUnlockItemSFX();
  RefreshHeaders();
}

void CustomDaubs::RefreshColor() const {
  for (int index = 0; index < std::ssize(colorRows_); ++index) {
    const bool chosen =
        PlayerProfile::Instance->IsCurrentDaubColor(GameSettings::instance->CustomDaubColors[index]);
    colorRows_[index].Find("Color").SetActive(!chosen);
    colorRows_[index].Find("Select").SetActive(chosen);
    // If the player's colour matches no swatch, the name is left as it was.
    if (chosen) selectColorTransform.Find("ColorName").SetText(GameSettings::instance->DaubColorNames[index]);
  }
}

void CustomDaubs::RefreshHeaders() const {
  const core::CustomRivuVeem& style = GameSettings::instance->SelectedDauber();
  for (const Node& header : {Find("Active"), selectColorTransform.Find("Active")}) {
    header.Find("Icon").SetPicture(style.Icon);
    header.Find("Icon").SetColor(PlayerProfile::Instance->GetDaubColor());
    header.Find("Text").SetText(style.ItemName);
    if (header.ActiveInHierarchy()) header.Trigger("stamp");
  }
}

void CustomDaubs::OnDaubSelect(int style) {
  // This guards buying as well as selecting: after a choice at time 10.0, taps before 10.4 are
  // dropped, so a bounce cannot buy the style that moved under the finger.
  if (Time::Now() < settledAt_) return;
  OfferOf(style) == Offer::Owned ? Select(style) : Buy(style);
}

void CustomDaubs::Select(int style) {
  PlayerProfile& player = *PlayerProfile::Instance;
  SoundManager::Instance->PlayOneShotClipAt(changeDauberSFX);
  Log::Info("old selected: {}", player.SelectedDaub);
  // Brings back the row of the style used until now. It must run before SelectedDaub changes, or
  // the old row could no longer be found and would stay hidden.
  styleRows_.at(player.GetSelectedDaub()).SetActive(true);
  styleRows_[style].Trigger("rest");
  styleRows_[style].SetActive(false);
  settledAt_ = Time::Now() + kSettleSeconds;
  player.SelectedDaub = style;
  player.SetDaubColor(player.GetDaubColor());
  EventManager::TriggerUpdateIntValueEvent(FBKeys::SELECTED_DAUB, style);
  RefreshHeaders();
}

// Buying does not select: the row turns to owned, and another tap chooses it.
void CustomDaubs::Buy(int style) const {
  PlayerProfile& player = *PlayerProfile::Instance;
  const auto menu = core::Menu::Current();
  const int price = GameSettings::instance->CustomRivuVeems[style].Price;
  SoundManager::Instance->PlayOneShotClipAt(buyDauberSFX);
  // Exactly the price is enough: 50 gems buy a style of 50, while 49 open the store on its gems
  // tab and change nothing in the profile.
  if (player.Gems < price) return menu->OpenStore(static_cast<int>(core::Enumerators::StoreTab::Gems));

  // Before the charge, so that the one save holds both.
  player.DaubsUnlocked.Set(style, true);
  menu->UpdateGem(price, false, player.Gems);
  EventManager::TriggerUpdateBoolArrayValueEvent(FBKeys::DAUBS_UNLOCKED, player.DaubsUnlocked.values());
  // The other rows need no redraw, since an offer depends on level and ownership, not on gems.
  ShowOffer(styleRows_[style], Offer::Owned);
  styleRows_[style].Trigger("bought");
}

void CustomDaubs::OnSelectColor(int index) const {
  const Color color = GameSettings::instance->CustomDaubColors[index];
  // Tapping the colour in use does nothing, not even a sound.
  if (PlayerProfile::Instance->IsCurrentDaubColor(color)) return;
  PlayerProfile::Instance->SetDaubColor(color);
  SoundManager::Instance->PlayDaubSound();
  RefreshColor();
  RefreshHeaders();
}

// Only shows or hides the panel. A colour is applied as soon as it is tapped, so Done has nothing
// to confirm.
void CustomDaubs::OpenColorSelect(bool open) const {
  SoundManager::Instance->PlayClickSound();
  selectColorTransform.SetActive(open);
}

}  // namespace bingo::progression
