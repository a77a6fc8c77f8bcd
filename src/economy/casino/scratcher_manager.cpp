/*
 * Plays the scratch card as two states told apart by GameOver: while it is true the main button
 * buys a card, otherwise it claims the winnings. A tapped field comes in through Uncover, which
 * rolls its outcome and either adds to CurrentWinnings or loses the card. The winnings are only a
 * number here until Claim pays them out as coins. UpdateDisplay derives the button, the cost and
 * the fields' state from these values, and it reads the last child of each slot, so cards must
 * have been dealt before it first runs.
 */
#include "economy/casino/scratcher_manager.h"

#include "core/common/game_const.h"
#include "core/common/saturate.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/popups/popup_handler.h"
#include "core/record/player_profile.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "economy/casino/scratch_odds.h"
#include "economy/casino/scratcher_item.h"
#include "platform/engine/random.h"

namespace bingo::economy {
namespace {

using core::EventManager;
using core::PlayerProfile;
using core::SoundManager;

constexpr int kCardPrice = core::GameConst::CASINO_SLOT_COST;

}  // namespace

void ScratcherManager::Awake() {
  panel = Find("Panel");
  button = panel.Find("MainButton");
  YouWonImage = panel.Find("YouWon");
  YouLostImage = panel.Find("YouLost");
  slots = panel.Find("Card").Children();
  panel.Find("Cost").SetText(std::to_string(kCardPrice));
  OnClick(button, [this] { ButtonClicked(true); });
  OnClick(panel.Find("Close"), [this] { ClaimWinningsAndClose(); });
}

// Whatever was left on the last card is gone.
void ScratcherManager::OnEnable() {
  if (const auto fit = Scene::Find<core::ScreenFit>()) fit->ScaleRectTransform(panel);
  GameOver = true;
  CurrentWinnings = 0;
  DealCard();
  UpdateDisplay();
  YouWonImage.SetActive(false);
  // Must follow UpdateDisplay, which has just written "Play Again!" because GameOver is true.
  button.SetText("Start Game");
}

// Claimed, not credited with the card going on: that would let every suspend bank the winnings out of the
// bomb's reach.
void ScratcherManager::OnApplicationPause(bool paused) {
  if (paused && !GameOver && CurrentWinnings > 0) Claim();
}

void ScratcherManager::ButtonClicked(bool populate) {
  if (GameOver) return BuyCard(populate);
  // With nothing won yet the tap does nothing, so a fresh card cannot be ended by the button
  // before a field is uncovered.
  if (CurrentWinnings > 0) Claim();
}

void ScratcherManager::ClaimWinningsAndClose() {
  SoundManager::Instance->PlayClickSound();
  // Has to come before the popup closes, because OnEnable sets the winnings to zero when the
  // window is next shown.
  if (CurrentWinnings > 0) Claim();
  Scene::Find<core::PopupHandler>()->CloseCurrentPopup();
}

void ScratcherManager::BuyCard(bool populate) {
  const int coins = PlayerProfile::Instance->Coins;
  if (coins < kCardPrice) return;
  core::Menu::Current()->UpdateCoin(kCardPrice, false, coins);
  GameOver = false;
  // A zero count also makes the new card's first field free of bombs.
  CurrentWinnings = ScratchesCount = 0;
  if (populate) DealCard();
  UpdateDisplay();
  YouWonImage.SetActive(false);
}

void ScratcherManager::Claim() {
  core::Menu::Current()->UpdateCoin(CurrentWinnings, true, PlayerProfile::Instance->Coins);
  SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/scratchWinSFX");
  // The amount is paid and written out before the winnings are cleared below; the other way round
  // both would be zero.
  YouWonImage.Find("Paid").SetText(std::to_string(CurrentWinnings));
  GameOver = true;
  CurrentWinnings = ScratchesCount = 0;
  UpdateDisplay();
  DealCard();
  YouWonImage.SetActive(true);
  RestButton();
}

void ScratcherManager::Uncover(ScratcherItem& field) {
  const auto award = [&](const std::vector<int>& amounts, const char* picture) {
    // The upper bound is exclusive, so the amounts of a list are equally likely and the list must
    // not be empty.
    const int amount = amounts[Random::Range(0, static_cast<int>(amounts.size()))];
    field.ShowPrize(node().Get<std::string>(picture), amount);
    CurrentWinnings += amount;
    ScratchedItems.emplace_back(&field);
  };
  // The count is of fields uncovered before this one. At 0, rolls 0 to 94 are a small win, 95 to
  // 98 a big one and 99 the jackpot. At 3 the bomb takes rolls below 2 * 3 + 20 = 26, which leaves
  // 26 to 94 for the small win.
  switch (OutcomeOfScratch(ScratchesCount, Random::Range(0, 100))) {
    case ScratchOutcome::SmallWin:
      award(SmallWinAmounts, "smallWinImage");
      break;
    case ScratchOutcome::BigWin:
      award(BigWinAmounts, "bigWinImage");
      break;
    case ScratchOutcome::Jackpot:
      award(JackpotWins, "jackPotImage");
      break;
    case ScratchOutcome::Bomb:
      LoseCard(field);
      break;
  }
  // Raised only after the roll, or the first field could already hold a bomb.
  ++ScratchesCount;
  EventManager::TriggerUpdateIntValueEvent(core::FBKeys::TOTAL_SCRATCHES,
                                           core::AddTo(PlayerProfile::Instance->TotalScratcherCount, 1));
  EventManager::TriggerAchievement(core::AchievementType::SCRATCH_COUNT);
  UpdateDisplay();
}

void ScratcherManager::LoseCard(ScratcherItem& bomb) {
  GameOver = true;
  CurrentWinnings = 0;
  bomb.Explode();
  // The list holds only fields that won something, so the bomb's own field is not in it.
  for (const auto& won : ScratchedItems) won->ExplodeWinnings();
  RestButton();
}

// Called on the field's "Exploded" cue, so that the loss is announced after the blast and not over
// it.
void ScratcherManager::OnExplosionFinished() {
  YouLostImage.SetActive(true);
  Log::Info("bomb explosion finished");
}

void ScratcherManager::DealCard() {
  YouLostImage.SetActive(false);
  for (const Node& slot : slots) {
    for (const Node& old : slot.Children()) {
      old.SetActive(false);
      old.Destroy();
    }
    slot.Instantiate("economy/casino/ScratcherField");
  }
  // The fields it refers to have just been destroyed; a later bomb would otherwise call
  // ExplodeWinnings on them.
  ScratchedItems.clear();
}

void ScratcherManager::UpdateDisplay() {
  panel.Find("Winnings").SetText(std::to_string(CurrentWinnings));
  button.SetText(GameOver ? "Play Again!" : "Claim Winnings");
  panel.Find("Cost").SetActive(GameOver);
  node().Set("inPlay", !GameOver);
  for (const Node& slot : slots) slot.Children().back().Set("live", !GameOver);
}

// The button has just turned from claiming to buying: a tap meant for the one must not do the other.
void ScratcherManager::RestButton() {
  button.SetInteractable(false);
  After(1, [this] { button.SetInteractable(true); });
}

}  // namespace bingo::economy
