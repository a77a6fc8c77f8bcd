// The controller's set-up and its requests to the room.
#include "round/flow/game_controller.h"

#include "core/common/game_stats.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/transition/scene_transition.h"
#include "economy/ads/ad_manager.h"
#include "platform/engine/scene.h"
#include "room/client/appwarp.h"
#include "round/balls/ball_holder.h"
#include "round/gameover/game_over_controller.h"
#include "round/scene/game_message.h"
#include "round/seat/player.h"

namespace bingo::round {
namespace {

// Inclusive, and TotalGames already counts the round just played: 3 still gives an easy game, 4
// does not.
constexpr int kLastEasyGame = 3;

}  // namespace

// The order matters where one lookup starts from another: the running stats are found under the
// ball holder, and both labels under ticketBuy.
void GameController::Awake() {
  appwarp = node().GetComponent<room::Appwarp>();
  gameCanvas = Scene::Root().Find("GameCanvas");
  player = gameCanvas.Find("Player").GetComponent<Player>();
  gameMessage = gameCanvas.Find("GameMessage").GetComponent<GameMessage>();
  ballHolder = gameCanvas.Find("BallholderFitter/BallHolder").GetComponent<BallHolder>();
  runningStats = ballHolder->Find("RunningStats");
  connecting = gameCanvas.Find("Connecting");
  winCondition = gameCanvas.Find("BingoWinConditionFitter/BingoWinCondition");
  ticketBuy = gameCanvas.Find("TicketBuy");
  labelRoundStart = ticketBuy.Find("Fitter/Waiting/Right/LabelRoundStart");
  labelRemainingTime = ticketBuy.Find("Fitter/Waiting/Right/Timer");
  // Whatever loads the next scene: a login from the menu, a connection popup, and the ways out of the round.
  Scene::Leaving.Add(this, [this] { SettleRound(true); });
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) SettleRound(false);
}

// Does nothing until the round is over and its end screen can be found. One exit can come here
// twice, from LeaveRoom and again from Scene::Leaving, so the screen's settling has to bear
// repeated calls.
void GameController::SettleRound(bool leaving) {
  const auto screen = Scene::FindAny<GameOverController>();
  if (!isGameOver || !screen) return;
  leaving ? screen->SettleAndStop() : screen->Settle();
}

bool GameController::IsUserStartedPlaying() const { return player->IsPlaying(); }

void GameController::RequestBingoCheck(int ticketId) { appwarp->RequestBingoCheck(ticketId); }

void GameController::RequestInstantBingo(int ticketId) { appwarp->RequestInstantBingo(ticketId); }

void GameController::LeaveRoom() {
  Log::Info("LeaveRoomCalled");
  // Every way out of the round comes through here, and its end screen may not have counted it out yet.
  SettleRound(true);
  appwarp->LeaveRoom();
}

void GameController::DestroyRoom() { appwarp->DestroyRoom(); }

void GameController::NextMatch() {
  using economy::AdManager;
  core::SoundManager::Instance->PlayClickSound();
  const bool easy = core::PlayerProfile::Instance->TotalGames <= kLastEasyGame;
  core::GameStats::EasyGame = easy;
  // Cleared only past the easy games; during them the flag keeps its value.
  if (!easy) core::GameStats::InstantGame = false;
  LeaveRoom();

  AdManager::SetInterType(AdManager::AdType::PLAY_AGAIN);
  // When an advertisement is shown, the rest waits for the menu's call to AfterAd; going on here
  // as well would start the scene change twice.
  if (AdManager::ShowInterstitial()) return;
  Log::Info("Ad not loaded");
  AfterAd();
}

void GameController::AfterAd() {
  core::SoundManager::Instance->FadeInCityMusic();
  // Set without raising GameStateEvent. It also ends GAME_OVER, in which many of the room's
  // messages are ignored.
  currentState = core::GameState::GAME_INIT;
  core::SceneTransition::FadeTo(core::PlayerProfile::Instance->GetCurrentCityScene());
}

}  // namespace bingo::round
