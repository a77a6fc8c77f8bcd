/*
 * Fills the instant-game popup once as it wakes, from the current offer and the player's record,
 * and wires its buttons to the popup and the menu.
 */
#include "shell/menu/instant_game_popup.h"

#include "core/common/text_forms.h"
#include "core/menu/menu.h"
#include "core/popups/popup_center.h"
#include "shell/counters/number_forms.h"
#include "shell/rules/instant_offer.h"

namespace bingo::shell {

void InstantGamePopup::Awake() {
  core::PlayerProfile& player = *core::PlayerProfile::Instance;
  const auto menu = core::Menu::Current();
  // An offer has to exist when the popup opens, since value() fails without one.
  const InstantOffer offer = InstantOffer::For(player, *core::GameConfig::Instance, menu->InGame()).value();
  node().Set("city", offer.cityModelId);
  node().Set("cards", player.GetNoOfCardBought());
  node().Set("cardLevel", player.GetCardLevel());
  node().Set("charm", static_cast<int>(player.GetPassivePowerUp()));
  Find("Coin/Text").SetText(core::GetGormattedAmount(offer.coins));
  Find("Gems/Text").SetText(core::GetGormattedAmount(offer.gems));
  // Holding exactly the price is enough: the marker shows only below it.
  Find("ShortOfCoins").SetActive(player.Coins < offer.coins);
  Find("ShortOfGems").SetActive(player.Gems < offer.gems);

  const auto popup = node().GetComponent<core::PopupCenter>();
  OnClick(Find("Play"), [popup] { popup->PlayInstantGame(); });
  OnClick(Find("ShortOfGems"), [popup, menu, gems = offer.gems] {
    // This popup leaves first, and the gem price was captured by value because offer is gone once
    // Awake returns.
    popup->Exit();
    menu->ShowNotEnoughGemsPopUp(gems);
  });
}

}  // namespace bingo::shell
