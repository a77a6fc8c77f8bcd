/*
 * Runs the player's side of a round: it takes the pre-game choices, fills the seat with tickets,
 * judges daubs against the called numbers, and carries claims to the game controller and their
 * answers back to the ticket. Daubs, flashes and verdicts reach a ticket through one range-checked
 * lookup, so those that come after the seat is emptied do nothing. Tickets must be added before
 * play is switched on, because the tab controller counts them as it is enabled.
 */
#include "round/seat/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/scene.h"
#include "room/client/appwarp.h"
#include "round/card/ticket.h"
#include "round/card/ticket_number.h"
#include "round/flow/game_controller.h"
#include "round/powerups/powerup_system.h"
#include "round/pregame/pregame_select.h"
#include "round/seat/player_ticket_controller.h"

namespace bingo::round {
namespace {

using core::CollectedItemType;
using core::EventManager;
using core::SoundManager;

constexpr int kIdleCalls = 4;
constexpr double kIdleCheckSeconds = 1.8;
constexpr double kVerdictSeconds = 6;
constexpr float kClearAwaySeconds = 0.2f;

bool InPlay(const Ref<Ticket>& ticket) { return !ticket->Crossed; }

}  // namespace

void Player::Awake() {
  gameController = Scene::FindAny<GameController>();
  ticketHolder = Find("Tickets");
  ticketController = Find("TicketController").GetComponent<PlayerTicketController>();
  OnClick(Find("TicketController/BingoButton"), [this] { CallBingoOnCurrentTicket(); });
  GameController::CalledNumberEvent.Add(this, &Player::OnNumberCalled);
  PregameSelect::TicketRequestEvent.Add(this, &Player::OnTicketRequest);
  PregameSelect::TicketLevelSelectEvent.Add(this, &Player::OnCardLevelSelect);
}

// Only remembered here: AddTicket gives the level to each ticket it deals, so a later change
// leaves tickets already dealt as they are.
void Player::OnCardLevelSelect(int level) {
  cardLevel = level;
  EventManager::TriggerCollectItemNotification(CollectedItemType::CARD_LEVEL, level);
}

void Player::OnTicketRequest(int count) {
  Log::Info(" Buy Ticket Card Bought = {}", count);
  gameController->appwarp->RequestTicket(count);
  EventManager::TriggerCollectItemNotification(CollectedItemType::GAMES_PLAYED, 1);
}

void Player::AddTicket(const DealtTicket& dealt, int totalTickets) {
  // The count before the push is the index the ticket will get, which keeps id and place equal.
  // The first ticket has id 0 and the node name "Ticket1".
  const int ticketId = GetTicketCount();
  const Node card = ticketHolder.Instantiate("round/card/Ticket");
  card.SetName(fmt::format("Ticket{}", ticketId + 1));
  const Ref<Ticket> ticket = card.GetComponent<Ticket>();
  ticket->InitTicket(cardLevel, ticketId, dealt, totalTickets);
  tickets.push_back(ticket);
}

Ticket* Player::TicketAt(int ticketId) const {
  return ticketId >= 0 && ticketId < GetTicketCount() ? tickets[ticketId].get() : nullptr;
}

// Also true for an empty seat, so a caller that means "all claims answered" has to know that
// tickets were dealt.
bool Player::AllCrossed() const { return std::none_of(tickets.begin(), tickets.end(), InPlay); }

// A cell passes by its number or by identity: calledNumbers holds values heard from the caller,
// CalledNumberList holds particular cells.
bool Player::WasCalled(TicketNumber& cell) const {
  return std::count(calledNumbers.begin(), calledNumbers.end(), cell.value) > 0 ||
         std::count(CalledNumberList.begin(), CalledNumberList.end(), Ref(&cell)) > 0;
}

void Player::StrikeNumber(int ticketId, TicketNumber& tcktNum, bool byPowerup) {
  // The cards outlast the round by a moment.
  Ticket* const ticket = TicketAt(ticketId);
  if (!ticket) return;
  // The room hears of the daub before it is judged here, so wrong daubs are sent too.
  gameController->appwarp->RequestStrikeNumber(ticketId, tcktNum.suite, tcktNum.position, tcktNum.value,
                                               byPowerup);
  const bool good = byPowerup || WasCalled(tcktNum);
  ticket->StrikeResult(good, tcktNum);
  if (!good) return;
  // Only a good daub restarts the idle count; a wrong one leaves it running.
  lastStrikeCount = 0;
  Scene::FindAny<PowerupSystem>()->OnStrikeResultSuccess();
}

void Player::OnNumberCalled(int /*suite*/, int number) {
  SoundManager::Instance->BallTimer();
  ++lastStrikeCount;
  // The check runs after a delay, which leaves time to daub the number just called. With no good
  // daub, the fourth call brings the count to 4 and the sound plays 1.8 seconds later.
  Invoke(&Player::CheckforIdle, kIdleCheckSeconds);
  calledNumbers.push_back(number);
}

void Player::CheckforIdle() {
  if (lastStrikeCount < kIdleCalls) return;
  // Starting again from zero spaces the reminders: four more calls without a good daub must pass
  // before the next.
  lastStrikeCount = 0;
  SoundManager::Instance->PlayIdleSound();
}

void Player::FlashTicket(int ticketId) {
  if (Ticket* const ticket = TicketAt(ticketId)) ticket->FlashBingo();
}

void Player::CallBingoOnCurrentTicket() {
  if (Ticket* const ticket = TicketAt(ticketController->currentTicket)) ticket->BingoClicked();
}

void Player::BingoCheck(int ticketId) { gameController->RequestBingoCheck(ticketId); }

void Player::InstantBingoClicked(int ticketId) { gameController->RequestInstantBingo(ticketId); }

void Player::BingoResult(bool success, int ticketId, room::BingoSuccessType successType) {
  Ticket* const ticket = TicketAt(ticketId);
  if (!ticket) return;
  ticket->BingoResult(success, successType);
  ticketController->SetWinLoseText(ticketId, success ? "B\nI\nN\nG\n0" : "W\nR\nO\nN\nG", success);
  // The delay leaves the verdict on view before the tabs move on; a lone ticket has nowhere to
  // move to.
  if (tickets.size() > 1) Invoke(&Player::ChangeTicket, kVerdictSeconds);
}

void Player::ChangeTicket() {
  const auto shownInPlay = [](const Ref<Ticket>& ticket) { return ticket->isActive() && InPlay(ticket); };
  // The player may have switched tabs during the delay, so a shown ticket that is still in play is
  // left alone. Otherwise the first one in play is chosen: with ids 0 and 1 crossed, tab 2 opens.
  if (std::any_of(tickets.begin(), tickets.end(), shownInPlay)) return;
  const auto next = std::find_if(tickets.begin(), tickets.end(), InPlay);
  if (next != tickets.end()) ticketController->SelectTab(static_cast<int>(next - tickets.begin()));
}

void Player::SetPlaying(bool enable) {
  playing = enable;
  // Switching the node runs the tab controller's OnEnable or OnDisable, which sets up or shuts the
  // tabs.
  ticketController->node().SetActive(enable);
}

void Player::Reset() {
  SetPlaying(false);
  // The nodes live on for a moment while the list is emptied at once. A ChangeTicket or
  // CheckforIdle still pending then finds no ticket, or a count of 0, and does nothing.
  for (const Ref<Ticket>& ticket : tickets) ticket->node().Destroy(kClearAwaySeconds);
  tickets.clear();
  calledNumbers.clear();
  CalledNumberList.clear();
  lastStrikeCount = 0;
}

}  // namespace bingo::round
