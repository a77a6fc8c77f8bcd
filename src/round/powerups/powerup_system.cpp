/*
 * Wires up the power-up bar and carries it through a round. Awake finds the nodes and subscribes
 * to the events; the start of play creates the queue and places the special squares, and the end
 * of play clears both queue and state. In between, UpdatePowerUpList copies the profile's counts
 * into the queue and redraws the button and the menu from it.
 */
#include "round/powerups/powerup_system.h"

#include "core/record/player_profile.h"
#include "round/flow/game_controller.h"
#include "round/pregame/pregame_select.h"
#include "round/scene/game_message.h"
#include "round/scene/level_setup.h"
#include "round/seat/player.h"

namespace bingo::round {

using core::GameState;
using core::PassivePowerupType;
using core::PowerupType;

void PowerupSystem::Awake() {
  controller = Scene::FindAny<GameController>();
  player = Scene::FindAny<Player>();
  transformHolder = Find("PowerupSystemHolder");
  dataController = Find("StageDataFitter");
  slider = dataController.Find("StageDataGroup/Slider");

  const Node controls = transformHolder.Find("BottomFitter/BottomSectionGroup");
  button = PowerupButton(controls);
  OnClick(controls.Find("EquipPowerup/PowerupButton"), [this] { PowerupPressed(); });
  OnClick(controls.Find("NextPowerup"), [this] { NextPowerUpPressed(); });
  OnClick(controls.Find("PowerupPriceHolder"), [this] { PressedGemCost(); });
  OnClick(controls.Find("PowerupMenuButton"), [this] { OpenPowerupMenu(); });
  // Looks its nodes up under transformHolder, so that must be set by now.
  BindPowerupMenu();

  const Node passiveHolder = transformHolder.Find("PassivePowerupHolderFitter/PassivePowerupHolder");
  charm = CharmDisplay(passiveHolder, node().Parent().Find("CardAnim"));
  OnClick(passiveHolder.Find("BG"),
          [this] { controller->gameMessage->Show(PassivePowerupDescription(CurrentPassivePowerupType)); });

  GameController::GameStateEvent.Add(this, &PowerupSystem::OnGameStateChanged);
  GameController::CalledNumberEvent.Add(this, &PowerupSystem::OnNumberCalled);
  // The charm and the ticket level arrive before play and are only stored here; Init and
  // PlaceStartingSquares use them later.
  PregameSelect::PassivePowerupSelectEvent.Add(
      this, [this](PassivePowerupType type) { CurrentPassivePowerupType = type; });
  // Level 1 becomes 0, the first entry of the spawn ranges.
  PregameSelect::TicketLevelSelectEvent.Add(this, [this](int level) { cardLevel = level - 1; });
}

void PowerupSystem::OnGameStateChanged(GameState state) {
  Log::Info("PowerUpSystem  OnGameStateChanged stste: {}", ToString(state));
  if (state == GameState::GAME_START) {
    Init();
    PlaceStartingSquares();
  } else if (state == GameState::GAME_OVER) {
    Reset();
  }
}

void PowerupSystem::Init() {
  dataController.SetActive(true);
  dataController.Find("StageDataGroup/StageData/CityHeader/Text")
      .SetText(Scene::FindAny<LevelSetup>()->GetCityName());
  transformHolder.SetActive(true);
  SetCharge(0);
  SetDaubCount(0);

  // A new queue for each round brings a new random order and an unspent front. It must exist
  // before the next call, which returns at once without one.
  queue.emplace(PowerupQueue::CreateRandomSequence());
  UpdatePowerUpList();

  charm.Show(CurrentPassivePowerupType);
  if (CurrentPassivePowerupType == PassivePowerupType::FREE_SQUARE)
    Invoke(&PowerupSystem::ShowGuitarFlowerAnim, 2);
  // Hands the controller its own counts back; the useful part is the refresh of the bingos left.
  ShowUserCount(controller->ticketCounter, controller->playerCounter);
}

void PowerupSystem::Reset() {
  // Stops the cool-down before the queue goes, because PowerupCooling ends by calling
  // queue->Advance().
  StopAllRoutines();
  CancelInvoke();
  ClosePowerupMenu();
  charm.Hide();
  transformHolder.SetActive(false);
  dataController.SetActive(false);
  queue.reset();
  // The stopped cool-down can no longer clear ActivePowerupType. Left set, it would keep
  // coolingDown() true and block the button in the next round.
  ActivePowerupType = CurrentPowerupType = NextPowerupType = PowerupType::NONE;
  isPowerupAvailable = playerAutoDaub = false;
}

void PowerupSystem::UpdatePowerUpList() {
  if (!queue) return;
  PowerupQueue::Counts owned;
  for (int kind = 0; kind < core::kPowerupKinds; ++kind)
    owned[kind] = core::PlayerProfile::Instance->PowerupCount[kind];
  queue->Rebuild(owned, CurrentPassivePowerupType);
  UpdatePowerupButton();
  RefreshPowerupMenu();
}

// Dereferences the queue, so it may run only between Init and Reset.
void PowerupSystem::UpdatePowerupButton() {
  NextPowerupType = queue->At(1);
  button.ShowNext(NextPowerupType);
  // During a cool-down place 0 still holds the used power-up. Going on would put it back on the
  // button, so only the next slot is refreshed.
  if (coolingDown()) return;
  CurrentPowerupType = queue->At(0);
  button.ShowCurrent(CurrentPowerupType);
}

void PowerupSystem::ShowUserCount(int tickets, int players) {
  controller->ticketCounter = tickets;
  controller->playerCounter = players;
  if (controller->available_bingos > 0) UpdateBingoRemaining(controller->available_bingos);
}

void PowerupSystem::UpdateBingoRemaining(int remaining) {
  dataController.Find("StageDataGroup/StageData/Left/BingosAvailable").SetText(std::to_string(remaining));
}

}  // namespace bingo::round
