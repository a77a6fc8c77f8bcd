// The power-up bar: good daubs charge it, gems fire it. It also places the round's special squares.
#pragma once

#include <optional>

#include "core/common/game_state.h"
#include "core/common/powerup_type.h"
#include "core/menu/powerup_bar.h"
#include "platform/engine/component.h"
#include "round/powerups/charm_display.h"
#include "round/powerups/powerup_button.h"
#include "round/powerups/powerup_queue.h"

namespace bingo::round {

class GameController;
class Player;
class TicketNumber;

class PowerupSystem : public Component, public core::PowerupBar {
 public:
  // After every good daub, whoever made it.
  void OnStrikeResultSuccess();
  // Does nothing outside play.
  void UpdatePowerUpList() override;
  void PlayPassivePowerUpLoopType() const { charm.PlayLoop(); }
  // The power-up's effect alone: no price, no count.
  void RandomDaub();

  // --- The stage panel ---
  void ShowUserCount(int tickets, int players);
  void UpdateBingoRemaining(int remaining);

  // --- The pick menu ---
  void OpenPowerupMenu();
  void ClosePowerupMenu();
  // Makes that kind the next one, buying one first when the player has none.
  void PowerupSelect(core::PowerupType kind);

  // The round's charm. The end of the round clears it once it has been paid out.
  core::PassivePowerupType CurrentPassivePowerupType = core::PassivePowerupType::NONE;
  core::PowerupType CurrentPowerupType = core::PowerupType::NONE;  // on the button, being charged
  core::PowerupType NextPowerupType = core::PowerupType::NONE;
  core::PowerupType ActivePowerupType = core::PowerupType::NONE;  // used, and cooling down

 protected:
  void Awake() override;

 private:
  void OnGameStateChanged(core::GameState state);
  void Init();
  void Reset();

  // Charging and using.
  void UpdatePowerupButton();
  void SetCharge(float fraction);
  void SetDaubCount(int count);
  void PowerupPressed();
  bool CheckUsable();
  void Activate();
  void NextPowerUpPressed();
  void PressedGemCost();
  void OfferMorePowerups();
  static void PayForStockChange(core::PowerupType kind, int change);
  Routine GlowPowerUpImage();
  Routine PowerupCooling();
  bool coolingDown() const { return ActivePowerupType != core::PowerupType::NONE; }

  // What happens on the tickets.
  void PlaceStartingSquares();
  void ApplyEffect(core::PowerupType kind);
  void InstantBingo();
  void EnableTreasureChest();
  void EnableBonusSquare();
  void EnablePuzzlePiece();
  void LuckyCandle();
  void DisableLuckyCandle();
  void DisableAutoDaub();
  void OnNumberCalled(int suite, int number);
  void MarkForCharm(TicketNumber& cell);
  void ShowGuitarFlowerAnim() { charm.ShowGuitarFlowers(); }

  void BindPowerupMenu();
  void RefreshPowerupMenu();

  Ref<GameController> controller;
  Ref<Player> player;
  Node transformHolder;
  Node dataController;  // the stage panel
  Node slider;
  Node menu;
  Node menuBackdrop;
  PowerupButton button;
  CharmDisplay charm;

  std::optional<PowerupQueue> queue;  // only during play
  int cardLevel = 0;                  // from 0
  float charge = 0;
  int daubCount = 0;
  bool isPowerupAvailable = false;
  bool playerAutoDaub = false;
};

}  // namespace bingo::round
