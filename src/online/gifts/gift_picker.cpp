/*
 * Offers the gifts of the catalogue as toggles and keeps the player's choice for GiftCenter to
 * read. Awake fills four panels in catalogue order, so that a toggle's place in its Holder is also
 * its index in the catalogue; Next relies on this. Coins and gems are settled by one call of Next,
 * a power-up by two: the first takes the kind, the second the tier. reqSelctedGift tells the two
 * calls apart.
 */
#include "online/gifts/gift_picker.h"

#include <optional>

#include "platform/engine/log.h"

namespace bingo::online {
namespace {

constexpr char kPowerup[] = "Powerup";

std::vector<Node> ChoicesOf(const Node& panel) { return panel.Find("Holder").Children(); }

// The place of the first choice that is on, or nothing when none is.
std::optional<int> ChosenIn(const Node& panel) {
  const std::vector<Node> choices = ChoicesOf(panel);
  for (int index = 0; index < std::ssize(choices); ++index) {
    if (choices[index].IsOn()) return index;
  }
  return std::nullopt;
}

}  // namespace

void GiftPicker::Awake() {
  btnNext = Find("Next");
  coinTiers = Find("CoinTiers");
  gemTiers = Find("GemTiers");
  powerupKinds = Find("PowerupKinds");
  powerupTiers = Find("PowerupTiers");

  const GiftCatalogue& catalogue = GiftCatalogue::Get();
  AddTiers(coinTiers, catalogue.coins);
  AddTiers(gemTiers, catalogue.gems);
  // One panel serves all power-ups. Their kinds share the same amounts, so the first kind's labels
  // fit each of them and only the pictures change later. The catalogue must hold at least one
  // power-up.
  AddTiers(powerupTiers, catalogue.powerups.front());
  for (const GiftKind& kind : catalogue.powerups)
    AddChoice(powerupKinds, kind.name, kind.tiers.front().picture);

  // On every tap, so that "Powerup" also leads back from a power-up's tiers to the kinds.
  for (const std::string item : {"Coins", "Gems", kPowerup}) {
    OnClick(Find("Items/" + item), [this, item] { SelectGiftItem(item); });
  }
}

void GiftPicker::AddTiers(const Node& panel, const GiftKind& kind) {
  for (const GiftTier& tier : kind.tiers) AddChoice(panel, std::to_string(tier.quantity), tier.picture);
}

void GiftPicker::AddChoice(const Node& panel, const std::string& text, const std::string& picture) {
  // Counted before the new node is added, so the choices are named "0", "1", "2" and so on.
  const std::string name = std::to_string(ChoicesOf(panel).size());
  const Node choice = panel.Find("Holder").Instantiate("online/gifts/GiftChoice");
  choice.SetName(name);
  choice.Find("Text").SetText(text);
  choice.Find("Image").SetPicture(picture);
  OnToggle(choice, [this](bool on) {
    Log::Info("Toggle on: {}", on);
    // Switching a choice off does not hide the button; ClearChoices and ShowPowerupTiers do that.
    if (on) btnNext.SetActive(true);
  });
}

// Starts the choice over: whatever was on in any panel is dropped, so that Next does not read a
// choice made earlier under another item.
void GiftPicker::SelectGiftItem(const std::string& item) {
  Log::Info("Obj name: {}, is on: true", item);
  reqSelctedGift = item;
  ShowPanel(item == kPowerup ? powerupKinds : item == "Gems" ? gemTiers : coinTiers);
  ClearChoices();
}

void GiftPicker::ShowPanel(const Node& shown) const {
  for (const Node& panel : {coinTiers, gemTiers, powerupKinds, powerupTiers}) panel.SetActive(panel == shown);
}

void GiftPicker::ClearChoices() {
  for (const Node& panel : {coinTiers, gemTiers, powerupKinds, powerupTiers}) {
    for (const Node& choice : ChoicesOf(panel)) choice.SetOn(false);
  }
  btnNext.SetActive(false);
}

void GiftPicker::DimLabels() {
  for (const Node& panel : {coinTiers, gemTiers, powerupKinds, powerupTiers}) {
    for (const Node& choice : ChoicesOf(panel)) choice.Set("lit", false);
  }
}

bool GiftPicker::Next() {
  const GiftCatalogue& catalogue = GiftCatalogue::Get();
  // ShowPowerupTiers replaces "Powerup" with the kind's name, so the next call gets past this
  // branch and reads the tier.
  if (reqSelctedGift == kPowerup) {
    if (const auto kind = ChosenIn(powerupKinds)) ShowPowerupTiers(catalogue.powerups.at(*kind));
    return false;
  }
  // A name other than "Coins" or "Gems" is a power-up's by now.
  const Node& tiers = reqSelctedGift == "Coins"  ? coinTiers
                      : reqSelctedGift == "Gems" ? gemTiers
                                                 : powerupTiers;
  // With amounts of 5, 10 and 20 and the third choice on, reqGiftAmount becomes 2 and
  // strGiftAmount "20".
  if (const auto tier = ChosenIn(tiers)) {
    reqGiftAmount = *tier;
    strGiftAmount = std::to_string(catalogue.TierOf(reqSelctedGift, *tier)->quantity);
  }
  Log::Info("Selected Gift: {}", reqSelctedGift);
  Log::Info("GiftAmount: {}", reqGiftAmount);
  return true;
}

void GiftPicker::ShowPowerupTiers(const GiftKind& kind) {
  reqSelctedGift = kind.name;
  powerupTiers.Find("Image/Text").SetText(kind.name);
  const std::vector<Node> choices = ChoicesOf(powerupTiers);
  for (std::size_t tier = 0; tier < choices.size(); ++tier) {
    // Each kind needs at least as many tiers as the first one, from which the panel was built;
    // at() throws otherwise.
    choices[tier].Find("Image").SetPicture(kind.tiers.at(tier).picture);
  }
  ShowPanel(powerupTiers);
  // The tap on "Powerup" that led here has cleared the tiers, so the button stays hidden until one
  // is chosen.
  btnNext.SetActive(false);
}

}  // namespace bingo::online
