/*
 * Draws a spin first and animates it afterwards. SpinWheel picks the number of steps, works out
 * the winning segment and has the controller pay at once; Update then starts Spin, which turns the
 * disc through those steps and presents the tile. A second later ResetSpinWheel clears the prize
 * away and tells the controller. The controller and the prizes must be set before the first spin.
 */
#include "economy/wheels/wheel.h"

#include "core/sound/sound_manager.h"
#include "economy/wheels/wheel_manager.h"
#include "economy/wheels/wheel_prize_generator.h"
#include "economy/wheels/wheel_rules.h"
#include "platform/engine/random.h"

namespace bingo::economy {
namespace {

constexpr char wheelSound[] = "Sounds/Effects/wheelSound";
constexpr float kBeat = 0.5f;
// The prize's way from its tile, measured from the hub.
constexpr Vec2 kOnTile{0, 150};
constexpr Vec2 kRaised{-10, 180};
constexpr Vec2 kPresented{-10, 60};

}  // namespace

void Wheel::Awake() { winImage = node().Parent().Find("WinImage"); }

// The face is drawn with a border under the pointer.
void Wheel::Start() { Turn(); }

void Wheel::SetController(WheelManager* controller) { wheelController = controller; }

void Wheel::SetPrizeValues(const std::vector<int>& prizes) {
  prizeItems = node().GetComponent<WheelPrizeGenerator>()->CreatePrizesForWheelContaining(prizes);
  for (std::size_t i = 0; i < prizeItems.size(); ++i) {
    // Puts each tile in the middle of its segment: tile 0 at 22.5 degrees, tile 1 at 67.5, tile 7
    // at 337.5.
    prizeItems[i]->node().SetRotation(static_cast<float>(2 * i + 1) * kWheelStep);
  }
}

void Wheel::SpinWheel(int spinCredit) {
  if (!IsAtRest() || spinCredit == 0) return;
  hasSpinCredit = true;
  randomValue = spinArray[Random::Range(0, static_cast<int>(spinArray.size()))];
  // From 22.5 degrees, 94 steps end at 2137.5, which is 337.5 within the turn and gives segment 0.
  winIndex = SegmentUnderPointer(LandingRotation(rotation, randomValue));
  wheelController->SetAmountOfRewardFromSpin(prizeItems.at(winIndex)->GetPrizeAmount());
}

void Wheel::Update() {
  if (!std::exchange(hasSpinCredit, false)) return;
  core::SoundManager::Instance->PlayOneShotClipAt(wheelSound, 0.6f);
  StartRoutine(Spin());
}

void Wheel::Turn() { node().SetRotation(rotation += kWheelStep); }

Routine Wheel::Spin() {
  bWheelSpinning = true;
  for (int step = 0; step < randomValue; ++step) {
    Turn();
    co_await Seconds(WaitAfterStep(step, randomValue));
  }
  // Must match LandingRotation, which allowed for this extra step when the prize was paid.
  if (IsOnSegmentBorder(rotation)) Turn();
  wheelController->LoopBAnimation();
  co_await PresentPrize();
  bWheelSpinning = false;
  // Keeps IsAtRest false for one more second, while the prize is still shown.
  Invoke(&Wheel::ResetSpinWheel, 1);
  wheelController->OnWheelStopped();
}

Routine Wheel::PresentPrize() {
  const Ref<WheelPrizeItem> winner = prizeItems.at(winIndex);
  for (const auto& tile : prizeItems) tile->fadeOut();
  co_await Seconds(kBeat);

  winImage.SetPicture(winner->GetPrizeImage());
  winImage.SetScale(winner->node().Scale());
  winImage.SetAnchoredPosition(kOnTile);
  winImage.SetActive(true);
  winImage.MoveTo(kRaised, kBeat, Ease::Linear);
  co_await Seconds(kBeat);

  wheelController->ShowWinWheel();
  wheelController->AnnouncePrize();
  winImage.MoveTo(kPresented, kBeat, Ease::Linear);
  winImage.ScaleTo(1.2f, kBeat, Ease::Linear);
  co_await Seconds(kBeat);
}

void Wheel::ResetSpinWheel() {
  // Has to come first: a call still pending would make IsAtRest false, and the controller would
  // leave the spin button off.
  CancelInvoke(&Wheel::ResetSpinWheel);
  wheelController->WheelIsDoneSpinning();
  winImage.SetActive(false);
  wheelController->HideWinWheel();
  for (const auto& tile : prizeItems) tile->fadeIn();
}

}  // namespace bingo::economy
