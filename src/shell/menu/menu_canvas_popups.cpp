// The menu's centre popups and the rules for when each may open.
#include <algorithm>

#include "core/common/game_stats.h"
#include "core/config/offer_config.h"
#include "core/record/player_profile.h"
#include "economy/offers/offers.h"
#include "platform/services/settings_store.h"
#include "round/pregame/pop_up_charm.h"
#include "round/pregame/pregame_select.h"
#include "shell/menu/menu_canvas.h"
#include "shell/menu/menu_hints.h"
#include "shell/rules/startup_deal.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using core::PopupCenter;

// An active pack is needed in both cases, and for a new user it must also be marked for new users.
// An active pack without that mark gives false for `forNewUser` and true otherwise; an empty list
// gives false.
bool HasActivePack(bool forNewUser) {
  const auto& packs = core::OfferConfig::Instance->MixPack;
  return std::any_of(packs.begin(), packs.end(), [&](const core::MixPack& pack) {
    return pack.isActive && (pack.isNewUser || !forNewUser);
  });
}

}  // namespace

void MenuCanvas::EnableShield() {
  // Moved behind the last sibling before it is shown, so that it covers the rest of the menu from
  // the start.
  Find("Shield").SetAsLastSibling();
  Find("Shield").SetActive(true);
}

void MenuCanvas::ShowExitPopUp() {
  if (exitPopUp && exitPopUp->IsOpen()) return;
  const Node popup = Create("exitPrefab", {{"inCasino", node().Get<bool>("inCasino")}});
  exitPopUp = popup.GetComponent<PopupCenter>();
  // The handlers hold their own copy of the reference, so they still act on this popup if the
  // member is later set to another.
  OnClick(popup.Find("Confirm"), [leave = exitPopUp] { leave->GoToMainMap(); });
  OnClick(popup.Find("Stay"), [leave = exitPopUp] { leave->Close(); });
}

void MenuCanvas::ShowQuitPopUp() {
  const auto popup = Create("exitGamePrefab").GetComponent<PopupCenter>();
  OnClick(popup->Find("Confirm"), [popup] { popup->ExitGame(); });
  OnClick(popup->Find("Stay"), [popup] { popup->Close(); });
}

void MenuCanvas::ShowWelcomePopUp() {
  // A player who has ever had coins is past the welcome. The flag stops a second popup while the
  // first is still waiting to be collected.
  if (PlayerProfile::Instance->TotalCoins != 0 || isWelcomePopUp) return;
  // Set before the popup is created, so that anything reading it during the creation sees the
  // welcome as running.
  isWelcomePopUp = true;
  Create("welcomePrefab");
}

void MenuCanvas::ShowWelcomeBackPopUp() { Create("dailyBonusPrefab"); }

void MenuCanvas::ShowCityTutorial() { MenuHints::ShowCityTutorial(); }

// Borrows the power-up limit template, replacing its title, picture and text for gems.
void MenuCanvas::ShowMaxGemPopUp() {
  const Node popup = Create("maxPowerUpPrefab",
                            {{"title", std::string("Max Gems")}, {"subject", std::string("Items/Gems/5")}});
  popup.Find("Text").SetText("Gems Reached Its Maximum Limit");
}

void MenuCanvas::ShowInGamePowerUpBuyPrefab() { Create("maxPowerUpPrefab"); }

void MenuCanvas::ShowMaxPowerUpPrefab(std::string_view powerUpName) {
  Log::Info("Show Max Power-up Prefab");
  // A popup already on screen wins: the request is dropped, not queued.
  if (isPopup) return;
  Log::Info("No Pop-up");
  Create("maxPowerUpPrefab").GetComponent<PopupCenter>()->SetText(powerUpName);
}

void MenuCanvas::ShowCharmPopUp(const Node& charm, bool /*state*/, int /*cost*/) {
  if (isPopup) return;
  Log::Info("Show Charm Pop...1...");
  // The charm's node name is also its settings key, so renaming the node loses the stored value. A
  // value above 0, or an instant game, equips the charm directly without the popup.
  if (Settings().GetInt(charm.Name()) > 0 || core::GameStats::InstantGame) {
    Log::Info("Show Charm Pop...2...");
    return Scene::Find<round::PregameSelect>()->EquipPowerUp(charm);
  }
  Log::Info("Show Charm Pop...3...");
  Create("charmPopUpPrefab").GetComponent<round::PopUpCharm>()->SetCurrentCharm(charm);
}

void MenuCanvas::ShowNotEnoughGemsPopUp(int cost) {
  if (isPopup) return;
  Log::Info("Show Not Enough Gems Pop...1...");
  // Once this setting is above 0 the explanation is skipped and the store opens at the gem tab.
  // With 0 the popup is shown with the missing cost.
  if (Settings().GetInt(round::PopUpCharm::kNotEnoughGemsKey) > 0) {
    Log::Info("Show Not Enough Gems Pop...2...");
    return OpenStore(static_cast<int>(core::Enumerators::StoreTab::Gems));
  }
  Log::Info("Show Not Enough Gems Pop...3...");
  Create("notEnoughGemsPrefab").GetComponent<round::PopUpCharm>()->SetPowerUpCost(cost);
}

void MenuCanvas::RateUsPopUp() {
  // Any stored answer other than 0 ends the asking for good, as long as the setting is kept.
  if (isPopup || Settings().GetInt("RateUs") != 0) return;
  const auto popup = Create("ratePopUpPrefab").GetComponent<PopupCenter>();
  OnClick(popup->Find("Rate"), [popup] { popup->RateUs(true); });
  OnClick(popup->Find("NoThanks"), [popup] { popup->RateUs(false); });
}

void MenuCanvas::EligibleBingoPopUp() {
  if (!isPopup) Create("eligibleBingoPrefab");
}

// The number of games played picks at most one deal. It opens two seconds later, and the
// conditions are tested then, not here, so a popup opened in the meantime keeps the deal away.
void MenuCanvas::PlanStartupDeal() {
  const StartupDeal deal = StartupDealAfter(PlayerProfile::Instance->TotalGames);
  if (deal == StartupDeal::NewPlayer) Invoke(&MenuCanvas::NewPlayerDealPopUp, 2);
  if (deal == StartupDeal::WelcomeBack) Invoke(&MenuCanvas::WelcomeBackDealPopUp, 2);
}

void MenuCanvas::NewPlayerDealPopUp() {
  // Needs an active pack marked for new users.
  if (isPopup || !HasActivePack(true)) return;
  Create("newPlayerDealPrefab").GetComponent<economy::Offers>()->InitNewPlayerDeal();
}

void MenuCanvas::WelcomeBackDealPopUp() {
  if (isPopup) return;
  Log::Info("No Pop-up");
  // Here an active pack is enough, whether or not it is marked for new users.
  if (!HasActivePack(false)) return;
  Create("welcomeBackDealPrefab").GetComponent<economy::Offers>()->initOffers();
}

}  // namespace bingo::shell
