/*
 * Carries a cell from a strike to its verdict and keeps its overlays in step. A tap or a power-up
 * hands the cell to its ticket, and StrikeResult brings the answer back to GoodDaub or WrongDaub.
 * Two flags hold the outcome: daubed ends all striking, while striked is also set under a wrong
 * daub, which the next tap can lift. Overlays are child nodes looked up by name, and their trigger
 * names are built from the same strings. Init has to run first, since a strike goes through the
 * ticket it stores.
 */
#include "round/card/ticket_number.h"

#include <fmt/core.h>

#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/random.h"
#include "round/card/dauber.h"
#include "round/card/ticket.h"

namespace bingo::round {
namespace {

using core::CollectedItemType;
using core::EventManager;
using core::SoundManager;

constexpr int kBuzzMilliseconds = 100;
constexpr double kInstantBingoSeconds = 1.2;
constexpr double kRestoreSquareSeconds = 0.2;

struct ChestPrize {
  CollectedItemType type;
  int amount;
  const char* picture;
};

ChestPrize DrawChestPrize() {
  switch (Random::Range(0, 3)) {
    case 0:
      // Coins come in tens, so a draw of 2 pays 20.
      return {CollectedItemType::CHEST_OPEN_COINS, 10 * Random::Range(1, 3), "Items/Squares/reward_coins"};
    case 1:
      return {CollectedItemType::CHEST_OPEN_GEMS, Random::Range(1, 5), "Items/Squares/reward_gems"};
    default:
      return {CollectedItemType::CHEST_OPEN_POWERUP_ITEM, 1, "Items/Squares/reward_powerup"};
  }
}

}  // namespace

void TicketNumber::Init(Ticket& owner, int cellSuite, int cellPosition, int cellValue) {
  ticket = &owner;
  suite = cellSuite;
  position = cellPosition;
  value = cellValue;
  node().SetName(std::to_string(value));
  // The free centre returns before the click handler is attached, so a tap on it never reaches
  // StrikeNumber, and its striked and daubed flags stay false.
  if (value == room::kFreeCentre) {
    node().SetInteractable(false);
    Show("Free");
    return;
  }
  Find("Text").SetText(std::to_string(value));
  OnClick(node(), [this] { StrikeNumber(); });
}

Node TicketNumber::Show(std::string_view overlay) {
  Node shown = TryFind(overlay);
  // Picture and colour are set on creation alone; a later call that finds the overlay just
  // switches it on again.
  if (!shown) {
    shown = node().Instantiate(fmt::format("round/card/cell/{}", overlay));
    // The daub pictures wear the player's dauber style; the instant bingo keeps a colour of its own.
    const bool daub = overlay == "Daub" || overlay == "RandomDaub";
    if (daub || overlay == "InstantBingo") shown.SetPicture(DaubPicture());
    if (daub) shown.SetColor(DaubColor());
  }
  shown.SetActive(true);
  return shown;
}

void TicketNumber::Hide(std::string_view overlay) {
  // An overlay that was never shown has no node, and hiding it does nothing.
  if (const Node shown = TryFind(overlay)) shown.SetActive(false);
}

void TicketNumber::StrikeNumber() {
  // The test is on daubed and not on striked, so a second tap on a wrong daub still goes to the
  // ticket and can take the daub off.
  if (daubed) return;
  if (core::Menu::Current()->IsVibrateOn()) core::Vibration::Vibrate(kBuzzMilliseconds);
  SoundManager::Instance->PlayDaubSound();
  ticket->StrikeNumber(*this, false);
}

void TicketNumber::StrikeWithPowerup() {
  if (daubed) return;
  Log::Info("Strike With Power Up");
  // The mark replaces the number before the ticket has given its verdict.
  Show("RandomDaub");
  Find("Text").SetText("");
  ticket->StrikeNumber(*this, true);
}

void TicketNumber::StrikeResult(bool success) {
  if (success) {
    GoodDaub();
  } else {
    WrongDaub();
  }
}

void TicketNumber::GoodDaub() {
  EventManager::TriggerCollectItemNotification(CollectedItemType::DAUBS, 1);
  Log::Info("StrikeResult : success");
  // Both are set outright, so a good verdict on a cell that carried a wrong daub leaves it struck
  // instead of toggling it.
  striked = daubed = true;
  // Logged before the light is put out, because DisabelIlluminate clears the flag.
  if (isIlluminated) Log::Info("StrikeResult:  isIlluminated{}", isIlluminated);
  DisabelIlluminate();
  SetHighLight(false);
  node().SetInteractable(false);
  node().Set("daubed", true);
  // With DoubleXP a reward of 5 is shown as +10.
  const int xp = core::GameSettings::instance->daubRewardInXp * (DoubleXP ? 2 : 1);
  Show("Daub").Find("Text").SetText(fmt::format("+{}  XP", xp));

  // At most one square opens, in this order of precedence, even if several flags are set. Plain
  // cells fall through to the ordinary daub animation.
  if (treasureChest) {
    OpenTreasureChest();
  } else if (bonusSquare) {
    OpenSquare("BonusSquare");
    SoundManager::Instance->PlayOneShotClipAt(SoundManager::BonusSquareSFX);
    EventManager::TriggerCollectItemNotification(CollectedItemType::BONUS_SQUARES, 1);
  } else if (puzzleSquare) {
    OpenSquare("PuzzleSquare");
    EventManager::TriggerCollectItemNotification(CollectedItemType::PUZZLE_SQUARES, 1);
    EventManager::TriggerAchievement(core::AchievementType::PUZZLES_COMPLETE);
  } else if (instantBingo) {
    UseInstantBingo();
  } else {
    Show("Daub").Trigger("Daub_active");
  }
}

Node TicketNumber::OpenSquare(std::string_view overlay) {
  Log::Info("StrikeResult : {}", overlay);
  const Node square = Show(overlay);
  square.Trigger(fmt::format("{}_open", overlay));
  return square;
}

void TicketNumber::OpenTreasureChest() {
  // Drawn once and kept, so the picture in the chest and the reported prize agree.
  const ChestPrize prize = DrawChestPrize();
  OpenSquare("TreasureChest").Find("Reward").SetPicture(prize.picture);
  SoundManager::Instance->PlayOneShotClipAt(SoundManager::TreasureChestSFX);
  EventManager::TriggerCollectItemNotification(prize.type, prize.amount);
}

void TicketNumber::UseInstantBingo() {
  Show("InstantBingo").Trigger("InstantBingoUse");
  ticket->InstantBingoClicked();
  // The daub and its text wait 1.2 seconds after the use animation is triggered, while the claim
  // itself has already gone to the ticket.
  After(kInstantBingoSeconds, [this] {
    Show("Daub").Trigger("Daub_active");
    Find("Text").SetText("WIN!");
  });
}

void TicketNumber::WrongDaub() {
  Log::Info("StrikeResult : failed");
  // Each wrong verdict flips the cell: the first marks it and hides its special square, the next
  // clears the mark and brings the square back.
  striked = !striked;
  Show("Daub").Trigger(striked ? "Daub_wrong" : "Default");
  const char* const square = treasureChest  ? "TreasureChest"
                             : bonusSquare  ? "BonusSquare"
                             : puzzleSquare ? "PuzzleSquare"
                                            : nullptr;
  // Plain cells and instant bingo cells have no square to hide or restore.
  if (!square) return;
  if (striked) return Hide(square);
  Log::Info("Reset Animation to {} Open", treasureChest ? "Treasure Chest" : "Bonus Square");
  After(kRestoreSquareSeconds, [this, square] {
    // The cell may have been struck again within the 0.2 seconds, and then the square has to stay
    // hidden.
    if (!striked) Show(square);
  });
}

void TicketNumber::PlaceSquare(std::string_view overlay) {
  Show(overlay).Trigger(fmt::format("{}_active", overlay));
  ticket->RemoveFromUnmarked(*this);
}

void TicketNumber::SetPuzzleSquare() {
  puzzleSquare = true;
  PlaceSquare("PuzzleSquare");
}

void TicketNumber::SetBonusSquare() {
  bonusSquare = true;
  PlaceSquare("BonusSquare");
}

void TicketNumber::SetTreasureChest() {
  treasureChest = true;
  PlaceSquare("TreasureChest");
}

void TicketNumber::SetInstantBingo() {
  instantBingo = true;
  PlaceSquare("InstantBingo");
  // The number stays above the word, so a 7 reads 7 and then WIN! on a second line.
  After(kInstantBingoSeconds, [this] { Find("Text").SetText(fmt::format("{}\nWIN!", value)); });
}

void TicketNumber::SetHighLight(bool show) {
  if (show) {
    Show("HighLight");
  } else {
    Hide("HighLight");
  }
}

void TicketNumber::StartHighlightAnim() {
  // A struck cell loses its ring instead of having it animated.
  if (striked) return SetHighLight(false);
  const Node ring = TryFind("HighLight");
  // A ring already in motion is left alone, so repeated calls do not restart it.
  if (ring && !ring.IsAnimating()) ring.Trigger("HighlightCircleController");
}

void TicketNumber::Illuminate() {
  isIlluminated = true;
  Show("Illuminate");
}

void TicketNumber::DisabelIlluminate() {
  isIlluminated = false;
  Hide("Illuminate");
}

void TicketNumber::Dim() {
  Hide("HighLight");
  Show("Dim");
}

Node TicketNumber::ShowWinAnimation() {
  // Cells may have been dimmed earlier, so the dimming comes off before the frame goes on.
  Hide("Dim");
  return Show("WinAnimation");
}

}  // namespace bingo::round
