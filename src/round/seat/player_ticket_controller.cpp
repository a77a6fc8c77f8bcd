/*
 * Drives the ticket tabs and the BINGO button from the player's tickets. Enabling the node opens
 * as many tabs as there are tickets and selects the first; from then on a tap or SelectTab leads
 * to ShowTicket, which shows one card and copies its flashing and claimed flags. Update turns
 * those two flags into the button's look each frame. A hint arrow, whose progress is kept in the
 * settings, is moved on by the same ShowTicket.
 */
#include "round/seat/player_ticket_controller.h"

#include <fmt/core.h>

#include "core/sound/sound_manager.h"
#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/services/settings_store.h"
#include "round/card/dauber.h"
#include "round/card/ticket.h"
#include "round/seat/player.h"

namespace bingo::round {
namespace {

constexpr float kFlashSeconds = 0.3f;
constexpr double kBlinkSeconds = 5;

// The one-time arrow that points at the second tab.
constexpr char kArrowKey[] = "ShowArrowTutorial";
// Stored as -1, 0 and 1, so these values must not change. The first ticket shown arms the hint,
// and the next one shown ends it for good.
enum ArrowState { kNeverArmed = -1, kArmed, kDone };

int StoredArrowState() { return Settings().GetInt(kArrowKey, kNeverArmed); }

}  // namespace

void PlayerTicketController::Awake() {
  player = node().GetComponentInParent<Player>();
  bingoButton = Find("BingoButton");
  arrow = player->Find("TicketSwitchTutorial");
  for (int index = 0; index < room::kMaxTickets; ++index) {
    // The first two tabs sit under "Left" and the rest under "Right": index 0 is "Left/Tab1",
    // index 2 is "Right/Tab3".
    tabs[index] = Find(fmt::format("{}/Tab{}", index < 2 ? "Left" : "Right", index + 1));
    tabs[index].Set("daubColor", DaubColor());
    OnToggle(tabs[index], [this, index](bool on) {
      // A toggle also reports being switched off; without this test the tab being left would show
      // its ticket again.
      if (on) ShowTicket(index + 1);
    });
  }
}

void PlayerTicketController::OnEnable() {
  const std::vector<Ref<Ticket>> tickets = player->Tickets();
  for (int index = 0; index < room::kMaxTickets; ++index) {
    tabs[index].SetInteractable(index < player->GetTicketCount());
    StopBlink(index);
  }
  // Selecting a tab with no tickets would fail on the range check in ShowTicket.
  if (tickets.empty()) return;
  SelectTab(0);
  for (std::size_t index = 0; index < tickets.size(); ++index) {
    if (!tickets[index]->HasShadowCard()) continue;
    tickets[index]->EnableShadowCard();
    tabs[index].Find("shadowCardIcon").SetPicture(tickets[index]->Find("ShadowCardOpen").Picture());
    tabs[index].Find("shadowCardIcon").SetActive(true);
  }
}

void PlayerTicketController::OnDisable() {
  for (const Node& tab : tabs) tab.SetInteractable(false);
  // The arrow is looked up from the player's node, not from this one, so it is hidden by hand.
  arrow.SetActive(false);
}

void PlayerTicketController::Update() {
  timeBetweenFlashes += Time::Delta();
  if (timeBetweenFlashes >= kFlashSeconds) {
    timeBetweenFlashes = 0;
    // The step count moves only while flashing, because && stops early. Even steps are dark and
    // odd ones lit, so the button changes every 0.3 seconds and goes dark at the first step after
    // flashing ends.
    bingoButton.Set("lit", isFlashing && bingoImage++ % 2 == 1);
  }
  bingoButton.Set("flashing", isFlashing);
  bingoButton.SetInteractable(!isClaimed);
}

void PlayerTicketController::SelectTab(int index) {
  // A toggle that is already on reports no change, so its ticket is shown directly; otherwise the
  // toggle's own handler does it.
  if (tabs.at(index).IsOn()) {
    ShowTicket(index + 1);
  } else {
    tabs[index].SetOn(true);
  }
}

void PlayerTicketController::ShowTicket(int number) {
  const std::vector<Ref<Ticket>> tickets = player->Tickets();
  // The range check comes before any state changes, and the local copy of the list keeps the shown
  // ticket referenced to the end of the method.
  const Ticket& shown = *tickets.at(number - 1);
  AdvanceArrowHint();
  currentTicket = number - 1;
  core::SoundManager::Instance->PlayClickSound();
  for (const Ref<Ticket>& ticket : tickets) ticket->SetShown(ticket.get() == &shown);
  isFlashing = shown.isFlashing;
  isClaimed = shown.isClaimed;
  bingoButton.SetInteractable(!isClaimed);
  StopBlink(currentTicket);
}

void PlayerTicketController::AdvanceArrowHint() {
  const int state = StoredArrowState();
  if (state != kNeverArmed && state != kArmed) return;
  Log::Info("{}", state == kArmed ? "Hide Arrow" : "Show Arrow Set For Default State");
  arrow.SetActive(false);
  Settings().SetInt(kArrowKey, state == kArmed ? kDone : kArmed);
  // Written out at once, so that the hint's progress does not wait for a later save.
  Settings().Flush();
}

void PlayerTicketController::BlinkTicketController(int index, bool isActive) {
  if (!IsActiveAndEnabled()) return;
  // The arrow appears only when the second ticket has a number waiting, is out of sight, and the
  // hint is armed.
  if (index == 1 && !isActive && StoredArrowState() == kArmed) {
    Log::Info("Show Arrow");
    arrow.SetActive(true);
  }
  StartRoutine(Blink(index));
}

Routine PlayerTicketController::Blink(int index) {
  tabs.at(index).SetAnimatorEnabled(true);
  co_await Seconds(kBlinkSeconds);
  StopBlink(index);
}

void PlayerTicketController::StopBlink(int index) { tabs.at(index).SetAnimatorEnabled(false); }

void PlayerTicketController::SetWinLoseText(int index, std::string_view str, bool won) {
  // The range check inside StopBlink also covers the plain indexing below.
  StopBlink(index);
  tabs[index].Set("won", won);
  tabs[index].Set("verdict", std::string(str));
}

void PlayerTicketController::ShowDaubs(int index, const std::vector<int>& cells) {
  tabs.at(index).Set("daubs", cells);
}

void PlayerTicketController::ShowLine(int index) { tabs.at(index).Set("hasLine", true); }

}  // namespace bingo::round
