// What the power-ups, the charms and the start of play do to the player's tickets.
#include "core/config/city_model.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/log.h"
#include "round/card/ticket.h"
#include "round/card/ticket_number.h"
#include "round/powerups/cell_pickers.h"
#include "round/powerups/powerup_system.h"
#include "round/powerups/starting_squares.h"
#include "round/seat/player.h"
#include "round/seat/player_ticket_controller.h"

namespace bingo::round {
namespace {

using core::PassivePowerupType;
using core::PowerupType;

constexpr int kInstantBingoChance = 250;  // in thousandths

// A crossed ticket gives a plan without unmarked numbers. MarkEachTicket does not skip such
// tickets itself, so what happens to them is up to the picker.
TicketPlan PlanOf(const Ticket& ticket) {
  TicketPlan plan{{}, ticket.KeyValue, ticket.WinningNumbers, ticket.BlockingNumbers};
  if (ticket.Crossed) return plan;
  for (const auto& cell : ticket.UnmarkedNumbers) plan.unmarked.push_back(cell->value);
  return plan;
}

// Marks the one cell that `pick` chooses on each ticket.
template <class Picker>
void MarkEachTicket(const Player& player, Picker pick, void (TicketNumber::*mark)()) {
  for (const auto& ticket : player.Tickets()) {
    // Each ticket is planned and picked for separately, so the chosen numbers can differ. A picker
    // that returns nothing leaves its ticket unchanged.
    const std::optional<int> number = pick(PlanOf(*ticket));
    if (!number) continue;
    // Numbers count from 1 and suites from 0, hence the minus one: with 15 numbers to a suite, 15
    // falls in suite 0 and 16 in suite 1. The number must be on this ticket, as the result is
    // dereferenced unchecked.
    TicketNumber& cell = *ticket->GetTicketNumber((*number - 1) / room::kNumbersPerSuite, *number);
    (cell.*mark)();
  }
}

// Binds the chance in advance, because MarkEachTicket calls its picker with the plan alone.
auto Planned(int chance) {
  return [chance](const TicketPlan& plan) { return PickPlannedNumber(plan, chance); };
}

}  // namespace

void PowerupSystem::PlaceStartingSquares() {
  // Each square drawn runs over all tickets, so a draw of three tries to place three squares on
  // every ticket.
  for (const StartingSquare square : DrawStartingSquares(cardLevel)) {
    if (square == StartingSquare::Bonus) EnableBonusSquare();
    if (square == StartingSquare::Chest) EnableTreasureChest();
    if (square == StartingSquare::Puzzle) EnablePuzzlePiece();
  }
}

void PowerupSystem::ApplyEffect(PowerupType kind) {
  switch (kind) {
    case PowerupType::INSTANT_BINGO:
      return InstantBingo();
    case PowerupType::RANDOM_DAUB:
      return RandomDaub();
    case PowerupType::TREASURE_CHEST:
      return EnableTreasureChest();
    case PowerupType::BONUS_SQUARE:
      return EnableBonusSquare();
    case PowerupType::LUCKY_CANDLE:
      return LuckyCandle();
    case PowerupType::AUTO_DAUB:
      // Nothing is daubed yet. OnNumberCalled reads this flag for each number called from now on,
      // and PowerupCooling takes it back.
      playerAutoDaub = true;
      return;
    case PowerupType::NONE:
      return;
  }
}

void PowerupSystem::InstantBingo() {
  MarkEachTicket(*player, Planned(kInstantBingoChance), &TicketNumber::SetInstantBingo);
}

void PowerupSystem::RandomDaub() {
  MarkEachTicket(*player, PickDaubNumber, &TicketNumber::StrikeWithPowerup);
}

void PowerupSystem::EnableTreasureChest() {
  MarkEachTicket(*player, PickAnyNumber, &TicketNumber::SetTreasureChest);
}

void PowerupSystem::EnableBonusSquare() {
  MarkEachTicket(*player, PickAnyNumber, &TicketNumber::SetBonusSquare);
}

void PowerupSystem::EnablePuzzlePiece() {
  // Unlike Instant Bingo's fixed chance, this one depends on the player's current city.
  const int chance =
      core::PlayerProfile::Instance->CurrentCityClicked()->GetCityModel()->GetPuzzlePercentage();
  MarkEachTicket(*player, Planned(chance), &TicketNumber::SetPuzzleSquare);
}

void PowerupSystem::LuckyCandle() {
  for (const auto& ticket : player->Tickets()) {
    if (!ticket->Crossed) ticket->OnIlluminateEnable();
  }
  // The light on the tickets has its own timer, apart from the cool-down. Newly called numbers are
  // lit by OnNumberCalled for as long as ActivePowerupType is LUCKY_CANDLE.
  Invoke(&PowerupSystem::DisableLuckyCandle, core::GameSettings::instance->LuckyCandleIlluminateTime);
}

void PowerupSystem::DisableLuckyCandle() {
  // Includes crossed tickets, since one may have been crossed after its light went on.
  for (const auto& ticket : player->Tickets()) ticket->OnIlluminateDisable();
}

void PowerupSystem::DisableAutoDaub() {
  Log::Info("Auto daub disabled");
  playerAutoDaub = false;
}

void PowerupSystem::OnNumberCalled(int suite, int number) {
  // The ticket count is asked for again on each turn of the loop below, not stored beforehand,
  // because the round may end midway.
  const auto tickets = player->Tickets();
  // An automatic daub can win the room's last bingo and so end the round.
  for (int id = 0; id < player->GetTicketCount(); ++id) {
    const Ticket& ticket = *tickets[id];
    const Ref<TicketNumber> cell = ticket.GetTicketNumber(suite, number);
    // A ticket without the number has no cell here, so it neither blinks nor adds to
    // CalledNumberList.
    if (ticket.Crossed || !cell) continue;
    if (!cell->IsStriked()) player->ticketController->BlinkTicketController(id, ticket.isActive());
    // Cells already daubed are listed too; MarkForCharm passes over them.
    player->CalledNumberList.push_back(cell);
    if (playerAutoDaub && !cell->IsStriked()) cell->StrikeNumber();
    if (ActivePowerupType == PowerupType::LUCKY_CANDLE && !cell->IsStriked()) cell->Illuminate();
    // After the automatic daub, whose stamp so keeps the plain XP.
    MarkForCharm(*cell);
  }
}

void PowerupSystem::MarkForCharm(TicketNumber& cell) {
  // Double XP touches only the cell just called, while Highlight below goes over the whole list of
  // called numbers.
  if (CurrentPassivePowerupType == PassivePowerupType::DOUBLE_XP) cell.DoubleXP = true;
  if (CurrentPassivePowerupType != PassivePowerupType::HIGH_LIGHT) return;
  for (const auto& called : player->CalledNumberList) {
    // Checked at each call, as a cell may have been daubed since it was listed.
    if (called->IsStriked()) continue;
    called->SetHighLight(true);
    called->StartHighlightAnim();
  }
}

}  // namespace bingo::round
