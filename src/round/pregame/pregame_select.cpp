/*
 * Lets the player pick a ticket count and a card level, redraws the screen after each pick, and
 * moves between the ticket page and the charm page. Awake wires the clicks; OnEnable sets page_ to
 * Away and loads the stored choice, and the pages wait there until Open is called. A pick changes
 * cardBought and cardLevel and then goes through ShowChoice, which copies the whole choice into
 * the node's values, toggles and texts. Pressing Play on the charm page hands over to BuyTicket,
 * which charges for the choice and stores it.
 */
#include "round/pregame/pregame_select.h"

#include <fmt/format.h>

#include <utility>

#include "core/common/game_stats.h"
#include "core/config/city_model.h"
#include "core/config/game_config.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/ad_manager.h"
#include "platform/engine/random.h"
#include "progression/tutorial/tutorial_manager.h"
#include "round/flow/game_controller.h"
#include "round/powerups/starting_squares.h"
#include "round/pregame/waiting_room.h"

namespace bingo::round {
namespace {

using core::PlayerProfile;
using core::SoundManager;
using economy::AdManager;
using progression::TutorialManager;

constexpr int kAdvertisementPercent = 30;

}  // namespace

void PregameSelect::Awake() {
  controller = Scene::FindAny<GameController>();
  waitingRoom = node().GetComponent<WaitingRoom>();
  ticketShop = Find("Fitter/TicketShop");
  passivePage = Find("Fitter/PassivePowerups");
  const Node buttons = node().Parent().Find("BottomButtonFitter/OuterContainer/Fitter/ButtonContainer");
  playObject = buttons.Find("Play");
  backObject = buttons.Find("Back");
  OnClick(playObject, [this] { SwitchShop(false); });
  OnClick(backObject, [this] { SwitchShop(true); });

  int count = 0;
  for (const Node& option : ticketShop.Find("Holder").Children()) {
    // The initialiser raises the outer counter and captures a copy, so the first option selects 1
    // ticket, the second 2, and so on.
    OnClick(option, [this, count = ++count] { SelectTicket(count); });
  }
  int level = 0;
  for (const Node& tier : ticketShop.Find("CardLevel/Holder").Children()) {
    // The table is read from index 0, while the click handler below gets the raised value, so the
    // first tier shows entry 0 and buys level 1.
    const SpawnRange squares = SpawnPowerupRange.at(level);
    tier.Find("Squares/Text").SetText(fmt::format("{}-{}", squares.fewest, squares.most));
    OnClick(tier, [this, level = ++level] { BuyTicketLevel(level); });
  }
  BindCharms();
  // This is the scene that the tap led to; the next match of an instant game owes nothing.
  if (std::exchange(core::GameStats::InstantGameUnpaid.get(), false)) {
    // Held until BuyTicket either charges it or finds the funds short; both paths set it back to
    // 0.
    instantGems_ = core::GameConfig::Instance->instantGameCostInGems;
  }
}

void PregameSelect::OnEnable() {
  page_ = Page::Away;
  const core::CityModel& city = *PlayerProfile::Instance->CurrentCityClicked()->GetCityModel();
  // Must be set before SelectTicket and RefreshTicketPrice, which multiply by it.
  ticketBasePrice = city.GetBaseBingoCardCost();
  node().Set("city", city.GetId());

  LoadChoice();
  SelectTicket(cardBought);
  RefreshTicketPrice();
  TicketLevelSelectEvent.Raise(cardLevel);
  if (HasPassive()) PassivePowerupSelectEvent.Raise(passivePowerup);
  if (TutorialManager::IsIn(TutorialManager::TutorialState::PRE_GAME)) EnableDisableAllPreGameTutorial(true);
  // SelectTicket above replaced the level with the ticket count. InitializeUI reads the record
  // again after a second and so brings back the stored level.
  Invoke(&PregameSelect::InitializeUI, 1);

  if (Random::Range(0, 100) < kAdvertisementPercent) {
    AdManager::SetInterType(AdManager::AdType::PLAY_BINGO);
    AdManager::ShowInterstitial();
  }
}

// Drops a pending InitializeUI, so it cannot run for a screen that is no longer enabled.
void PregameSelect::OnDisable() { CancelInvoke(); }

void PregameSelect::Open() {
  // Once a page is shown or the purchase is made, further calls do nothing.
  if (page_ != Page::Away) return;
  core::GameStats::InstantGame ? InstantGame() : ShowTicketPage();
}

void PregameSelect::ShowUserCount(int tickets, int players) {
  controller->ticketCounter = tickets;
  controller->playerCounter = players;
  // The room names its bingos only with the first second of the countdown.
  if (controller->available_bingos > 0) waitingRoom->ShowBingosAvailable(controller->available_bingos);
}

void PregameSelect::LoadChoice() {
  const PlayerProfile& player = *PlayerProfile::Instance;
  cardBought = player.GetNoOfCardBought();
  cardLevel = player.GetCardLevel();
  passivePowerup = player.GetPassivePowerUp();
}

void PregameSelect::InitializeUI() {
  LoadChoice();
  ShowChoice();
  firstTimeOpeningPowerups = true;
}

// A new count also moves the level to the same number: picking 3 tickets selects level 3, and
// another level has to be picked afterwards.
void PregameSelect::SelectTicket(int count) {
  cardBought = cardLevel = count;
  Log::Info("Card Bought = {}", count);
  SoundManager::Instance->PlayClickSound();
  ShowChoice();
}

void PregameSelect::BuyTicketLevel(int level) {
  SoundManager::Instance->PlayClickSound();
  cardLevel = level;
  ShowChoice();
}

void PregameSelect::ShowChoice() {
  node().Set("cards", cardBought);
  node().Set("level", cardLevel);
  node().Set("charm", static_cast<int>(passivePowerup));
  // Counts and levels start at 1 but children at 0, so 2 tickets turn on child 1. A stored value
  // of 0 or above the number of children would be out of range here.
  ticketShop.Find("Holder").Children().at(cardBought - 1).SetOn(true);
  ticketShop.Find("CardLevel/Holder").Children().at(cardLevel - 1).SetOn(true);
  passivePage.Find("Total/Coins/Text").SetText(std::to_string(cardBought * ticketBasePrice));
  passivePage.Find("Description").SetText(PassivePowerupDescription(passivePowerup));
}

void PregameSelect::RefreshTicketPrice() {
  int count = 0;
  for (const Node& option : ticketShop.Find("Holder").Children()) {
    option.Find("Unlocked/Price").SetText(std::to_string(++count * ticketBasePrice));
  }
}

void PregameSelect::ShowTicketPage() {
  page_ = Page::Tickets;
  waitingRoom->Show();
  ticketShop.Trigger("enter");
  playObject.Trigger("enter");
  playObject.Set("isFlashing", true);
  backObject.SetInteractable(false);
}

void PregameSelect::SwitchShop(bool isBackButton) {
  // Play on the charm page buys; it never leads back.
  if (page_ == Page::Charms && !isBackButton) return BuyTicket();
  if (page_ != Page::Tickets && page_ != Page::Charms) return;

  // From here the page alone decides the direction, not the button. Back cannot ask for the
  // charms, because it is not interactable on the ticket page.
  const bool toCharms = page_ == Page::Tickets;
  page_ = toCharms ? Page::Charms : Page::Tickets;
  SoundManager::Instance->PlayClickSound();
  ticketShop.Trigger(toCharms ? "exit" : "enter");
  passivePage.Trigger(toCharms ? "enter" : "exit");
  backObject.Trigger(toCharms ? "enter" : "exit");
  backObject.SetInteractable(toCharms);
  playObject.Find("Text").SetText(toCharms ? "Play Now" : "Continue");
  // The stored charm is checked on the first visit only; later visits keep the toggles as the
  // player left them, until InitializeUI sets the flag again.
  if (toCharms && std::exchange(firstTimeOpeningPowerups, false)) SetPreviousPassivePowerup();
}

}  // namespace bingo::round
