// The menu's ways into, through and out of a round.
#include "core/common/game_stats.h"
#include "core/sound/sound_manager.h"
#include "core/transition/scene_transition.h"
#include "core/transition/transition.h"
#include "economy/ads/ad_manager.h"
#include "room/client/appwarp.h"
#include "round/flow/game_controller.h"
#include "round/pregame/pregame_select.h"
#include "shell/menu/menu_canvas.h"
#include "shell/menu/menu_hints.h"
#include "shell/rules/instant_offer.h"

namespace bingo::shell {
namespace {

using core::GameConfig;
using core::GameState;
using core::GameStats;
using core::PlayerProfile;
using core::SoundManager;
using economy::AdManager;
using round::GameController;

constexpr char instantGameSFX[] = "Sounds/Effects/instantGameSFX";

// The casino has no room.
void LeaveRoom() {
  // Without a controller this does nothing, so callers need not know which scene they are in.
  if (const auto controller = Scene::Find<GameController>()) controller->LeaveRoom();
}

}  // namespace

void MenuCanvas::FollowRound() {
  // The scene of an instant game starts with Play off; GAME_OVER turns it on again.
  bottomBar_.SetPlayAvailable(!GameStats::InstantGame);
  GameController::GameStateEvent.Add(this, &MenuCanvas::OnGameStateChanged);
  round::PregameSelect::TicketRequestEvent.Add(this, &MenuCanvas::OnTicketRequest);
}

// Play is off from the start of a round to its end. GAME_OVER offers another instant game only
// after an instant one, while NEXT_ROUND offers it after either kind.
void MenuCanvas::OnGameStateChanged(GameState state) {
  Log::Info("Menu Canvas OnGameStateChanged state: {}", ToString(state));
  currentState = state;
  if (state == GameState::GAME_START) {
    gameStarted = true;
    bottomBar_.SetPlayAvailable(false);
  } else if (state == GameState::GAME_OVER) {
    gameStarted = false;
    bottomBar_.SetPlayAvailable(true);
    if (GameStats::InstantGame) bottomBar_.OfferInstantGame();
  } else if (state == GameState::NEXT_ROUND) {
    bottomBar_.SetPlayAvailable(true);
    bottomBar_.OfferInstantGame();
  }
}

// Asking for tickets already commits the player to the round, so Play goes off without waiting for
// GAME_START.
void MenuCanvas::OnTicketRequest(int /*count*/) { bottomBar_.SetPlayAvailable(false); }

void MenuCanvas::AskRoomForState() {
  if (const auto appwarp = Scene::Find<room::Appwarp>()) appwarp->RequestGameState();
}

void MenuCanvas::PlayOnAfterAd() {
  // Both tests matter: an ad must have been watched, and it must be the one shown for playing
  // again. The mark is cleared before the round goes on, so the next resume does not call AfterAd
  // again.
  if (AdManager::AdWatched() && AdManager::InterShowing() == AdManager::AdType::PLAY_AGAIN) {
    AdManager::ResetAdWatched();
    if (const auto controller = Scene::Find<GameController>()) controller->AfterAd();
  }
}

void MenuCanvas::GoToMap() {
  // The flag is static and outlives the scene; left set, the next ordinary round would be treated
  // as an instant game.
  GameStats::InstantGame = false;
  core::SceneTransition::FadeTo("Map");
}

void MenuCanvas::GoToCasino() { Scene::Load("Casino"); }

void MenuCanvas::ExitRoom() {
  Log::Info("Exit Room");
  MenuHints::LogTutorial();
  CloseTopPopup();
  SoundManager::Instance->PlayClickSound();
  // On the map there is no room to leave, so the request just closes the side menu.
  if (!InGame()) {
    Log::Info("isOpen{}", sideMenu_.IsOpen());
    return sideMenu_.Close();
  }
  // Before the round is over the player is asked first. After GAME_OVER there is nothing to lose,
  // and the exit goes ahead.
  if (currentState != GameState::GAME_OVER) return ShowExitPopUp();
  // For the half second until the map is loaded, the flag makes Update ignore the back key and the
  // shield covers the menu.
  isPopup = true;
  EnableShield();
  LeaveRoom();
  Invoke(&MenuCanvas::GoToMap, 0.5);
}

void MenuCanvas::OpenInstantPopUp() {
  if (!InstantOffer::For(*PlayerProfile::Instance, *GameConfig::Instance, InGame())) return;
  CloseTopPopup();
  SoundManager::Instance->PlayZozovadorUdazuSound();
  Create("instantGamePrefab");
}

void MenuCanvas::InstantGame() {
  // The offer is worked out afresh, since the balance or the offer may have changed while the
  // popup was open.
  const auto offer = InstantOffer::For(*PlayerProfile::Instance, *GameConfig::Instance, InGame());
  if (!offer) return;
  if (!offer->IsAffordableBy(*PlayerProfile::Instance))
    return OpenStore(static_cast<int>(core::Enumerators::StoreTab::Gems));
  GotoInstantGame(offer->cityModelId);
}

// Nothing is charged here: the round takes the instant game's gems with its tickets and the charm's, so that
// a game ended on the way there has cost nothing.
void MenuCanvas::GotoInstantGame(int cityModelId) {
  // Refuses while a round is running or a scene change is under way, so a second tap cannot start
  // another game.
  if (gameStarted || core::Transition::IsLeavingScene()) return;
  PlayerProfile& player = *PlayerProfile::Instance;
  // First, so that a round that has just ended is paid before the scene goes.
  if (InGame()) {
    // Moves off GAME_OVER, so that an exit requested during the fade asks first instead of leaving
    // for the map.
    currentState = GameState::GAME_INIT;
    LeaveRoom();
  }
  SoundManager::Instance->PlayOneShotWithDelay(instantGameSFX, 1, 0.5f);
  // Must come before GetCurrentCityScene below, which names the scene of the city chosen here.
  player.SetCurrentCityClicked(cityModelId);
  GameStats::InstantGame = true;
  GameStats::InstantGameUnpaid = true;
  bottomBar_.SetPlayAvailable(false);
  AdManager::RequestInterstitial();
  core::SceneTransition::FadeTo(player.GetCurrentCityScene());
}

}  // namespace bingo::shell
