/*
 * Runs one card on the screen from deal to verdict. Setup builds the cells and may add a shadow
 * card. After that, daubs and claims go out through the seat's player, and the results come back
 * to StrikeResult and BingoResult, which update the picture. A claim can be made once: it is
 * marked before it is sent, and its answer takes the card out of play. A win starts an animation
 * over the winning cells and credits the shadow card if there is one.
 */
#include "round/card/ticket.h"

#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "round/balls/ticket_chart.h"
#include "round/card/ticket_number.h"
#include "round/powerups/powerup_system.h"
#include "round/scene/level_setting.h"
#include "round/seat/player.h"
#include "round/seat/player_ticket_controller.h"

namespace bingo::round {
namespace {

using core::SoundManager;
using room::BingoSuccessType;

// With three tickets only the first carries a shadow card. With four, the second one is on ticket
// 1, or on ticket 3 under the double charm. With one or two tickets there is none.
bool CarriesShadowCard(int ticketId, int totalTickets, core::PassivePowerupType charm) {
  const int second = charm == core::PassivePowerupType::DOUBLE_SHADOW_CARD ? 3 : 1;
  return (ticketId == 0 && totalTickets >= 3) || (ticketId == second && totalTickets == 4);
}

}  // namespace

void Ticket::InitTicket(int level, int ticketId, const DealtTicket& dealt, int totalTickets) {
  Log::Info("Card level: {}", level);
  player = node().GetComponentInParent<Player>();
  index = ticketId;
  winningTicket = dealt.winningTicket;
  KeyValue = dealt.keyValue;
  WinningNumbers = dealt.winningNumbers;
  BlockingNumbers = dealt.blockingNumbers;

  skin = TicketItem::ForLevel(level);
  Find("Background").SetPicture(skin.Background);
  Find("Grid").SetPicture(skin.Grid);
  letters = Find("Suites").Children();
  for (std::size_t letter = 0; letter < letters.size(); ++letter)
    letters[letter].SetPicture(skin.Suites[letter]);
  Scene::FindAny<TicketChart>()->SetBg(skin.Chart);

  // Suites form the outer loop so that a cell's place in the list equals its room::CellIndex;
  // UpdateWinList relies on this when it looks up winning cells.
  for (int suite = 0; suite < room::OfflineConstants::COL; ++suite) {
    for (int row = 0; row < room::OfflineConstants::ROW; ++row) {
      const Node cell = node().Instantiate("round/card/TicketNumber", {{"suite", suite}, {"position", row}});
      cells.push_back(cell.GetComponent<TicketNumber>());
      cells.back()->Init(*this, suite, row, dealt.columns[suite][row]);
      // A cell without a positive value, such as a free centre dealt as -1, has nothing to call
      // and never counts as unmarked.
      if (cells.back()->value > 0) UnmarkedNumbers.push_back(cells.back());
    }
  }

  const auto charm = Scene::FindAny<PowerupSystem>()->CurrentPassivePowerupType;
  if (CarriesShadowCard(index, totalTickets, charm)) DrawShadowCard();
}

Ref<TicketNumber> Ticket::GetTicketNumber(int suite, int number) const {
  for (const Ref<TicketNumber>& cell : cells) {
    if (cell->suite == suite && cell->value == number) return cell;
  }
  return {};
}

void Ticket::SetShown(bool show) {
  shown = show;
  node().Set("shown", show);
}

void Ticket::DrawShadowCard() {
  shadowCardIndex = core::PlayerProfile::Instance->GetRandomShadowCard();
  Log::Info("Shadow Card Index: {}", shadowCardIndex);
  const ShadowCardItem& items = Scene::FindAny<LevelSetting>()->ShadowCardItems;
  Find("ShadowCardOpen").SetPicture(items.Icon[shadowCardIndex]);
  Find("ShadowCardLocked").SetPicture(items.Locked[shadowCardIndex]);
}

void Ticket::EnableShadowCard() {
  // Cards that drew no shadow card keep the index -1 and skip the animation and the sound.
  if (!HasShadowCard()) return;
  node().Trigger("appear_with_shadowcard");
  SoundManager::Instance->PlayShadowCard();
}

void Ticket::CreditShadowCard() {
  using enum core::CollectedItemType;
  Log::Info("Shadow Card Unlocked Index: {}", shadowCardIndex);
  core::PlayerProfile& profile = *core::PlayerProfile::Instance;
  // A shadow card sits on ticket 0 or on one later ticket, so the index alone tells which of the
  // two profile slots and notifications to use.
  const bool first = index == 0;
  (first ? profile.NewUnlockedShadowCardIndex : profile.secondUnlockedShadowCardIndex) = shadowCardIndex;
  // The notification counts from 1 while the index counts from 0, so shadow card 0 is announced as
  // 1.
  core::EventManager::TriggerCollectItemNotification(first ? SHADOW_CARDS : DOUBLE_SHADOW_CARDS,
                                                     shadowCardIndex + 1);
  node().Trigger("unlock_shadowcard");
}

void Ticket::StrikeNumber(TicketNumber& tcktNum, bool byPowerup) {
  player->StrikeNumber(index, tcktNum, byPowerup);
  // A powerup's cell leaves the unmarked list at once; an ordinary daub waits for a good verdict
  // in StrikeResult.
  if (byPowerup) RemoveFromUnmarked(tcktNum);
}

void Ticket::StrikeResult(bool success, TicketNumber& tcktNum) {
  tcktNum.StrikeResult(success);
  // A refused daub leaves the cell in UnmarkedNumbers, so it still counts as open.
  if (!success) return;
  RemoveFromUnmarked(tcktNum);
  daubedCells.push_back(room::CellIndex(tcktNum.suite, tcktNum.position));
  // The full list of daubs is sent each time, by cell index: suite 2, row 3 is cell 13.
  player->ticketController->ShowDaubs(index, daubedCells);
}

// Erasing a cell that is no longer listed does nothing, so a second removal is harmless.
void Ticket::RemoveFromUnmarked(TicketNumber& tcktNum) { std::erase(UnmarkedNumbers, Ref(&tcktNum)); }

void Ticket::FlashBingo() {
  // The exchange sets the flag and returns its old value, so only the first call lights the line.
  if (std::exchange(isFlashing, true)) return;
  player->ticketController->isFlashing = true;
  player->ticketController->ShowLine(index);
}

void Ticket::MarkClaimed() {
  isClaimed = true;
  Find("Disable").SetActive(true);
  // The BINGO button belongs to the ticket on show.
  if (shown) player->ticketController->isClaimed = true;
}

void Ticket::BingoClicked() {
  if (isClaimed) return;
  // The claim is marked before the seat is asked, so a further click finds isClaimed set and sends
  // nothing.
  MarkClaimed();
  SoundManager::Instance->PlayClickSound();
  player->BingoCheck(index);
}

void Ticket::InstantBingoClicked() {
  if (isClaimed) return;
  MarkClaimed();
  // Setting the flag directly makes a later FlashBingo return early, so no line is announced for a
  // card already claimed.
  isFlashing = true;
  player->InstantBingoClicked(index);
}

void Ticket::BingoResult(bool success, BingoSuccessType successType) {
  // Set for either verdict: a wrong claim ends the card just as a win does.
  Crossed = true;
  if (!success) {
    const auto lostSprites = node().Get<std::vector<std::string>>("lostSprites");
    const Node failed = Find("BingoFailed");
    failed.SetPicture(lostSprites[Random::Range(0, static_cast<int>(lostSprites.size()))]);
    failed.SetActive(true);
    SoundManager::Instance->PlayOneShotClipAt(SoundManager::wrongBingoSFX);
    return;
  }
  Log::Info("Success Type: {}", static_cast<int>(successType));
  UpdateWinList(successType);
  SoundManager::Instance->PlayOneShotClipAt(SoundManager::GettingBingoSFX);
  SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>("fireworksSFX"));
  Find("Firework_01").SetActive(true);
  if (HasShadowCard()) CreditShadowCard();
}

void Ticket::UpdateWinList(BingoSuccessType successType) {
  bingoSuccessType = successType;
  for (const Ref<TicketNumber>& cell : cells) cell->Dim();
  // winList keeps the order of WinCells, and PlayWinAnimation uses that position to choose each
  // square's picture.
  for (const int cell : WinCells(successType)) winList.push_back(cells[cell]->ShowWinAnimation());
  Log::Info("win list size: {}", winList.size());
  StartRoutine(PlayWinAnimation());
}

Routine Ticket::PlayWinAnimation() {
  // The loop has no end of its own; each pass sets all letters and squares from the same step
  // before advancing, so they change together.
  for (;;) {
    for (int letter = 0; letter < std::ssize(letters); ++letter)
      letters[letter].SetPicture(winAnimation.Letter(skin, letter));
    for (int place = 0; place < std::ssize(winList); ++place)
      winList[place].SetPicture(winAnimation.Square(skin, bingoSuccessType, place));
    winAnimation.Advance();
    co_await Seconds(WinAnimation::animDelay);
  }
}

void Ticket::OnIlluminateEnable() {
  for (const Ref<TicketNumber>& cell : player->CalledNumberList) {
    // Cells already struck are left unlit, as they need no daub.
    if (!cell->IsStriked()) cell->Illuminate();
  }
}

void Ticket::OnIlluminateDisable() {
  for (const Ref<TicketNumber>& cell : player->CalledNumberList) {
    // The called list also holds cells that were never lit, and those are passed over.
    if (!cell->IsIlluminated()) continue;
    Log::Info("OnIlluminateDisable:  isIlluminated{}", true);
    cell->DisabelIlluminate();
  }
}

}  // namespace bingo::round
