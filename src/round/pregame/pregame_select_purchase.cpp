// The pre-game screen's purchase: every check comes before anything is asked of the room or charged.
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "room/server/offline_server.h"
#include "round/flow/game_controller.h"
#include "round/pregame/charms.h"
#include "round/pregame/pregame_select.h"
#include "round/pregame/waiting_room.h"

namespace bingo::round {
namespace {

using core::EventManager;
using core::FBKeys;
using core::Menu;
using core::PlayerProfile;
using StoreTab = core::Enumerators::StoreTab;

}  // namespace

// Runs while page_ is still Away, so when the funds fall short BuyTicket brings up the ticket page
// that this path skipped.
void PregameSelect::InstantGame() {
  LoadChoice();
  ShowChoice();
  if (HasPassive()) PassivePowerupSelectEvent.Raise(passivePowerup);
  TicketLevelSelectEvent.Raise(cardLevel);
  BuyTicket();
}

void PregameSelect::BuyTicket() {
  if (page_ == Page::Bought) return;
  const int amount = cardBought * ticketBasePrice;
  if (!CheckFunds(amount)) {
    // What is left is the ticket page, which shows its prices and no others.
    instantGems_ = 0;
    if (page_ == Page::Away) ShowTicketPage();
    return;
  }
  // A kill between two writes would keep part of the charge for a round that never began.
  const PlayerProfile::SavedTogether together;
  // Set before the events are raised, so a handler that calls BuyTicket again returns at once and
  // nothing is charged twice.
  page_ = Page::Bought;
  // An instant game can get here within the first second; a late InitializeUI would then reload
  // and redraw the choice after the purchase.
  CancelInvoke(&PregameSelect::InitializeUI);

  TicketLevelSelectEvent.Raise(cardLevel);
  Log::Info(" Buy Ticket Card Bought = {}", cardBought);
  TicketRequestEvent.Raise(cardBought);
  if (HasPassive()) RecordPassive();
  // The instant game's gems and the charm's go out as one charge, and the controller is given the
  // same total.
  if (const int gems = GemsDue(); gems > 0) {
    controller->deductedGems = gems;
    Menu::Current()->UpdateGem(gems, false, PlayerProfile::Instance->Gems);
  }
  // Cleared only after GemsDue has read it above.
  instantGems_ = 0;

  playObject.Set("isFlashing", false);
  for (const Node& leaving : {ticketShop, passivePage, playObject, backObject}) leaving.Trigger("exit");
  Find("Fitter/Dealing").SetActive(true);

  controller->deductedCoins = amount;
  Menu::Current()->UpdateCoin(amount, false, PlayerProfile::Instance->Coins);
  core::SoundManager::Instance->PlayContinueStartSound();
  if (controller->IsGameClosed()) waitingRoom->OnMiniGameActivate(true, false);
  Scene::FindAny<room::OfflineServer>()->SetPlayerReady();
  SaveUserChoice();
}

// Coins are tested first, so a player short of both is sent to the coin tab. Having exactly the
// amount is enough: 200 coins pay for 4 tickets at 50. A shortage of coins saves the choice; a
// shortage of gems drops the charm instead.
bool PregameSelect::CheckFunds(int amount) {
  const PlayerProfile& player = *PlayerProfile::Instance;
  const bool shortOfCoins = player.Coins < amount;
  if (shortOfCoins) {
    SaveUserChoice();
  } else if (player.Gems < GemsDue()) {
    // With the charm dropped here and instantGems_ cleared by BuyTicket, the next try owes no gems
    // unless a charm is chosen again.
    if (HasPassive()) ChoosePassive(core::PassivePowerupType::NONE);
  } else {
    return true;
  }
  // Asking for the store while it is open would close it.
  const auto menu = Menu::Current();
  if (!menu->isStoreOpen) menu->OpenStore(static_cast<int>(shortOfCoins ? StoreTab::Coins : StoreTab::Gems));
  return false;
}

// With 5 gems owed for the instant game and a charm at 10, this gives 15; without a charm, 5.
int PregameSelect::GemsDue() const { return instantGems_ + (HasPassive() ? PassivePowerUpCost : 0); }

// Counts the use but charges nothing. The update sends the counts of all charms, not just the one
// raised.
void PregameSelect::RecordPassive() {
  PlayerProfile& player = *PlayerProfile::Instance;
  PassivePowerupSelectEvent.Raise(passivePowerup);
  player.PassivePowerupUsed.Add(passivePowerup, 1);
  EventManager::TriggerUpdateIntArrayValueEvent(FBKeys::PASSIVE_POWERUP_USED,
                                                player.PassivePowerupUsed.values());
}

// The fields are written first because the events send their new values.
void PregameSelect::SaveUserChoice() {
  PlayerProfile& player = *PlayerProfile::Instance;
  player.noOfCardBought = cardBought;
  player.cardLevel = cardLevel;
  player.passivePowerUp = static_cast<int>(passivePowerup);
  EventManager::TriggerUpdateIntValueEvent(FBKeys::NO_OF_CARD_BAUGHT, player.noOfCardBought);
  EventManager::TriggerUpdateIntValueEvent(FBKeys::CARD_LEVEL, player.cardLevel);
  EventManager::TriggerUpdateIntValueEvent(FBKeys::PASSIVE_POWER_UP, player.passivePowerUp);
}

}  // namespace bingo::round
