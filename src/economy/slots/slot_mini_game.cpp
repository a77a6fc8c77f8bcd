/*
 * Runs the window around the reel engine. A tap checks the coins, starts the spin and at once
 * settles price and prize in the profile, because the engine has drawn its result by the time Spin
 * returns. The engine's callbacks then play the reel sounds and show what was already paid, and
 * the held awards come last. Delayed calls put off the reset, the button and the closing, and
 * IsInvoking uses a pending one as a flag. isSpinning and readyForExit together decide when taps
 * count and when the window goes.
 */
#include "economy/slots/slot_mini_game.h"

#include "core/common/saturate.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/popups/popup_handler.h"
#include "core/record/player_profile.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "economy/slots/slot_game.h"
#include "economy/slots/slot_prizes.h"
#include "platform/engine/random.h"

namespace bingo::economy {
namespace {

using core::EventManager;
using core::FBKeys;
using core::Menu;
using core::PlayerProfile;

constexpr char btnSpin[] = "Machine/Spin";
constexpr char slotHeader[] = "Machine/Header";

void Play(std::string_view effect) {
  core::SoundManager::Instance->PlaySound(fmt::format("Sounds/Effects/{}", effect));
}
// For the effects that come in two takes.
void PlayEither(std::string_view effect) { Play(fmt::format("{}{}", effect, Random::Range(0, 2))); }

}  // namespace

void SlotMiniGame::Awake() {
  Slot = Find("Machine/Reels").GetComponent<Vorn::SlotGame>();
  Slot->ReelStopCallback.Add(this, [this](int) { OnReelStop(); });
  Slot->PrizeWinCallback.Add(this, &SlotMiniGame::OnSlotWin);
  Slot->SpinEndCallback.Add(this, &SlotMiniGame::OnSpinEnd);
  EventManager::AddUpdateIntValueEvent(this, &SlotMiniGame::OnValueChanged);
  OnClick(Find(btnSpin), [this] { OnSpinClick(); });
  OnClick(Find("Machine/Close"), [this] { Close(); });
  Find("Machine/Prizes").Set("amounts", SlotPrizes::BuiltIn().prizeAmount);
}

void SlotMiniGame::OnEnable() {
  spinPrice = core::GameConfig::Instance->SlotSpinPrice;
  Find("Machine/Cost").SetText(std::to_string(spinPrice));
  if (const auto fit = Scene::Find<core::ScreenFit>()) fit->ScaleRectTransform(Find("Machine"));
  // A window that is shown again must not still display its last win.
  ResetSlot();
  UpdateSpinButton();
}

void SlotMiniGame::UpdateSpinButton() {
  Find(btnSpin).SetInteractable(!readyForExit && !isSpinning && PlayerProfile::Instance->Coins >= spinPrice);
}

// Coins bought while the window is open bring the button back.
void SlotMiniGame::OnValueChanged(const std::string& key, int /*value*/) {
  // While the refresh put off by OnSlotWin is pending, a change of coins leaves the button to it;
  // otherwise the button could come back before that delay is over.
  if (key == FBKeys::COINS && !IsInvoking(&SlotMiniGame::UpdateSpinButton)) UpdateSpinButton();
}

void SlotMiniGame::OnSpinClick() {
  if (readyForExit || IsInvoking(&SlotMiniGame::PutAway)) return;
  const PlayerProfile& player = *PlayerProfile::Instance;
  if (player.Coins < spinPrice)
    return Menu::Current()->OpenStore(static_cast<int>(core::Enumerators::StoreTab::Coins));
  // A refusal costs nothing, since the coins are only charged in PaySpin further down.
  if (Slot->Spin() != Vorn::SlotReturnCode::Success) return;

  Play("spinButtonSound");
  // Comes before the button's update, which reads isSpinning.
  SetSpinning(true);
  UpdateSpinButton();
  PaySpin();
  // Has to run before the first reel stops, since it sets the count of stopped reels back to 0 for
  // this spin.
  Invoke(&SlotMiniGame::ResetSlot, 0.1);
  Invoke(&SlotMiniGame::PlayReelSpinSound, 0.75);
}

// The reels have drawn their result: its price, its prize and the counts go in one save, and the counter
// and the awards that the spin unlocks are shown when the last reel stops.
void SlotMiniGame::PaySpin() {
  PlayerProfile& player = *PlayerProfile::Instance;
  // Named so that it lasts to the end of the method and spans each change below.
  const PlayerProfile::SavedTogether together;
  // Comes before the counters move, so that an award they unlock is already held back.
  Menu::Current()->HoldAwards(*this);
  Menu::Current()->UpdateCoin(spinPrice, false, player.Coins);
  Log::Info("Coins: {}", player.Coins);
  const int prizeId = Slot->PrizeId();
  // A spin without a prize sets this to 0, so the amount of an earlier win does not linger.
  paidPrize_ = prizeId == kNoPrize ? 0 : SlotPrizes::BuiltIn().prizeAmount.at(prizeId);
  if (prizeId != kNoPrize) {
    EventManager::TriggerUpdateIntValueEvent(FBKeys::TOTAL_SLOTS_WIN, core::AddTo(player.TotalSlotsWin, 1));
    Menu::Current()->CreditCoinHeld(paidPrize_);
  }
  EventManager::TriggerUpdateIntValueEvent(FBKeys::TOTAL_SLOTS_SPIN, core::AddTo(player.TotalSlotsSpin, 1));
  EventManager::TriggerAchievement(core::AchievementType::SLOT_GAME_SPINS);
}

void SlotMiniGame::SetSpinning(bool spinning) {
  isSpinning = spinning;
  node().Set("spinning", spinning);
  spinning ? barGuard_.Hold() : barGuard_.Release();
}

void SlotMiniGame::ResetSlot() {
  reelStopIndex = 0;
  // Without a win there is no display to quiet, and the id -1 would name a Prize-1 node.
  if (lastWinPrize == kNoPrize) return;
  Find(slotHeader).Trigger("idle");
  PrizeDisplay(lastWinPrize).Trigger("idle");
  node().Set("won", 0);
  lastWinPrize = kNoPrize;
}

void SlotMiniGame::PlayReelSpinSound() { Play("reelSpinSound"); }

void SlotMiniGame::OnReelStop() {
  ++reelStopIndex;
  if (reelStopIndex == 1) Play("Reel1Sound");
  if (reelStopIndex == 2) Play("Reel2Sound");
  if (reelStopIndex == 3) PlayEither("Reel3Sound");
}

void SlotMiniGame::OnSlotWin(int prizeId) {
  // Kept so that ResetSlot can find the display that is blinking.
  lastWinPrize = prizeId;
  Log::Info("Prize Won: {}", prizeId);
  Invoke(&SlotMiniGame::UpdateSpinButton, prizeId == kNoPrize ? 1 : 0.7);
  if (prizeId == kNoPrize) return;

  PlayEither("PostWinLoop");
  Find(slotHeader).Trigger("win");
  PrizeDisplay(prizeId).Trigger("blink");
  // Uses the amount credited at the tap instead of looking it up again, so what is shown is what
  // was paid.
  node().Set("won", paidPrize_);
  Menu::Current()->CountHeldCoin(paidPrize_);
}

void SlotMiniGame::OnSpinEnd() {
  // The engine raises this after the prize callback, so the win is on display before the awards.
  // The spin button is left to the delayed refresh from OnSlotWin.
  Menu::Current()->ShowHeldAwards(*this);
  SetSpinning(false);
  // OnSlotExit came during the spin and left the destruction to this point.
  if (readyForExit) node().Destroy(1.5f);
}

void SlotMiniGame::OnSlotExit() {
  readyForExit = true;
  // The flag alone is enough here: OnSpinEnd sees it and destroys the window.
  if (isSpinning) return;
  UpdateSpinButton();
  node().Destroy(1);
}

void SlotMiniGame::Close() {
  // A second tap in the short delay before PutAway is dropped, so the window is put away once.
  if (isSpinning || IsInvoking(&SlotMiniGame::PutAway)) return;
  core::SoundManager::Instance->PlayClickSound();
  Invoke(&SlotMiniGame::PutAway, 0.1);
}

void SlotMiniGame::PutAway() {
  if (const auto windows = node().GetComponentInParent<core::PopupHandler>())
    return windows->CloseCurrentPopup();
  node().Destroy();
}

Node SlotMiniGame::PrizeDisplay(int prizeId) const {
  return Find(fmt::format("Machine/Prizes/Prize{}", prizeId));
}

}  // namespace bingo::economy
