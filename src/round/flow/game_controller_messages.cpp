// The controller's answers to the room's messages, in the order of a round.
#include <fmt/core.h>

#include "core/common/game_stats.h"
#include "core/common/saturate.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "room/client/appwarp.h"
#include "round/balls/ball_holder.h"
#include "round/balls/ticket_chart.h"
#include "round/card/ticket.h"
#include "round/flow/game_controller.h"
#include "round/flow/round_rules.h"
#include "round/powerups/powerup_system.h"
#include "round/pregame/pregame_select.h"
#include "round/seat/player.h"

namespace bingo::round {
namespace {

using core::CollectedItemType;
using core::EventManager;
using core::GameState;
using core::SoundManager;

// Time between the last verdict and the end screen. isGameOver is already true during it, so
// further verdicts are dropped.
constexpr double kLastVerdictSeconds = 0.8;

// Counting the ball just called. Below 1 the round can no longer be joined.
int BallsLeftToJoin(int ballCount) { return core::GameSettings::instance->BallsTillJoinGame - ballCount + 1; }

void ShowWait(const char* prompt, int value, const char* unit) {
  GameController::UpdateRemainingTimeEvent.Raise(prompt, std::to_string(value), unit);
}

void ShowShortWait() {
  GameController::UpdateRemainingTimeEvent.Raise(GameController::newRoundIn, "Few", "seconds");
}

}  // namespace

// The state is stored before the event goes out, so a listener that asks CurrentState gets the new
// one. Some handlers below set currentState directly, where no event is wanted or a different one
// is raised.
void GameController::SetState(GameState state) {
  currentState = state;
  GameStateEvent.Raise(state);
}

void GameController::ResetUserCounter() { core::Menu::Current()->ResetUserCounter(); }

void GameController::BuyTicket() {
  connecting.SetActive(false);
  Scene::FindAny<PregameSelect>()->BuyTicket();
}

void GameController::StartRoomActivities(GameState state, int remaining, int ballCount) {
  Log::Info("StartRoomActivities State: {}, current state: {}", ToString(state), ToString(currentState));
  // GAME_OVER means that this player's round has ended, and a new room message must not reopen the
  // ticket screen over it.
  if (currentState == GameState::GAME_OVER) return;
  isGameOver = false;
  // For the same reason the room's own GAME_OVER is not taken over: it would make the later
  // handlers ignore the next round.
  if (state != GameState::GAME_OVER) currentState = state;
  if (currentState == GameState::GAME_INIT) GameStateEvent.Raise(currentState);
  connecting.SetActive(false);
  ticketBuy.SetActive(true);

  // A round already running at the first message is closed whatever its ball count. Later the
  // count decides: with BallsTillJoinGame at 10, ball 10 leaves 1 and is still open, while ball 11
  // leaves 0 and closes it.
  gameClosed = state == GameState::GAME_RUNNING && (firstTime || BallsLeftToJoin(ballCount) < 1);
  if (gameClosed) {
    ShowWait(newRoundAfter, remaining, "Bingos");
  } else if (state == GameState::GAME_RUNNING) {
    ShowWait(currentRoundWithin, BallsLeftToJoin(ballCount), "Balls");
  } else if (state == GameState::WAITING_FOR_PLAYERS) {
    ShowShortWait();
  }
  // Clears firstTime as it reads it, so it has to come after the test for gameClosed above.
  if (std::exchange(firstTime, false)) SoundManager::Instance->PlayLevelWelcomeSound();
  if (!core::GameStats::TutorialGame) ticketBuy.GetComponent<PregameSelect>()->Open();
}

// The counts go to the screen the player is looking at: the power-ups during play, the card
// selection otherwise.
void GameController::ShowUserCount(int tickets, int players) {
  if (player->IsPlaying()) {
    Scene::FindAny<PowerupSystem>()->ShowUserCount(tickets, players);
  } else {
    Scene::FindAny<PregameSelect>()->ShowUserCount(tickets, players);
  }
}

void GameController::UpdateRemainingTime(int time) {
  if (currentState == GameState::GAME_OVER) return;
  // A negative time is not shown, but it is still passed on to choose the pastime.
  if (time >= 0) ShowWait(newRoundIn, time, "seconds");
  const auto pastime =
      PastimeFor(time, player->GetTicketCount() > 0, core::PlayerProfile::Instance->TotalGames);
  // No answer from PastimeFor leaves the waiting room as it is; that differs from an answer with
  // both values false, which raises the event.
  if (pastime) MiniGameEvent.Raise(pastime->slotGame, pastime->tip);
}

void GameController::SetTickets(const room::ParamValues& values) {
  Log::Info("Set tickets, is game closed: {}", gameClosed);
  Log::Info("Set tickets, count: {}, state:{}, game closed: {}", values.TICKET_COUNT, ToString(currentState),
            gameClosed);
  // Each list must hold at least TICKET_COUNT entries, since entry i of all of them together makes
  // up one ticket.
  for (int i = 0; i < values.TICKET_COUNT; ++i) {
    player->AddTicket({.columns = {values.COL_B.at(i), values.COL_I.at(i), values.COL_N.at(i),
                                   values.COL_G.at(i), values.COL_O.at(i)},
                       .winningTicket = values.WinningTicket.at(i),
                       .keyValue = values.KeyValue.at(i),
                       .winningNumbers = values.WinningValues.at(i),
                       .blockingNumbers = values.BlockingValues.at(i)},
                      values.TICKET_COUNT);
  }
  // Tickets that arrive before the start are just stored, and SetStartGame begins play later. If
  // the round has started and is still open, play begins here, after the cards have been added.
  if (currentState == GameState::GAME_START || (currentState == GameState::GAME_RUNNING && !gameClosed))
    startGamePlay();
}

void GameController::SetStartGame(int /*bingoCount*/, int /*totalPlayers*/, int /*totalTickets*/) {
  if (currentState == GameState::GAME_OVER) return;
  Log::Info("Start Game, ticket count: {}", player->GetTicketCount());
  gameClosed = false;
  // Set even without tickets, so that a purchase arriving before the first ball can still start
  // play through SetTickets.
  currentState = GameState::GAME_START;
  ballHolder->node().SetActive(true);
  if (player->GetTicketCount() > 0) {
    startGamePlay();
  } else {
    // Ball 1 stands for a round that has yet to call one, so the full allowance is shown: 10 for a
    // BallsTillJoinGame of 10.
    ShowWait(currentRoundWithin, BallsLeftToJoin(1), "Balls");
  }
}

// Reached from SetStartGame or, for a purchase after the start, from SetTickets. SetPlaying comes
// first because other handlers choose between player and onlooker by it.
void GameController::startGamePlay() {
  player->SetPlaying(true);
  ticketBuy.SetActive(false);
  // Raised without changing currentState: someone who joins late stays in GAME_RUNNING, and the
  // next balls are still accepted.
  GameStateEvent.Raise(GameState::GAME_START);
  ballHolder->Enter();
  core::Menu::Current()->HideUserList();
  Scene::FindAny<PowerupSystem>()->PlayPassivePowerUpLoopType();

  core::PlayerProfile& profile = *core::PlayerProfile::Instance;
  // A shadow card won in a round that was abandoned must not be paid for at the end of this one.
  profile.NewUnlockedShadowCardIndex = profile.secondUnlockedShadowCardIndex = -1;
  // The game is counted at its start, so an abandoned round counts too, and the event below
  // carries the new total.
  core::AddTo(profile.TotalGames, 1);
  EventManager::TriggerUpdateIntValueEvent("TotalGames", profile.TotalGames);
  EventManager::TriggerAchievement(core::AchievementType::GAMES_PLAYED);
  winCondition.SetActive(true);
}

void GameController::ShowBallCount(std::string_view label) { ballHolder->ShowBallCount(label); }

void GameController::UpdateBallHolder(int ballNumber, int ballCount) {
  if (currentState == GameState::GAME_OVER) return;
  // The first ball moves the round to GAME_RUNNING, which the check further down requires before a
  // ball is shown.
  if (ballCount == 1) SetState(GameState::GAME_RUNNING);
  if (!player->IsPlaying()) {
    // Onlookers stop seeing balls once the round can no longer be joined; until then their label
    // counts down.
    if (gameClosed || BallsLeftToJoin(ballCount) < 1) return;
    labelRemainingTime.SetText(fmt::format("{} Balls", BallsLeftToJoin(ballCount)));
  }
  if (currentState != GameState::GAME_RUNNING) return;
  // Taking 1 off first keeps a suite's last number in its own suite: with 15 numbers to a suite,
  // 15 gives 0 and 16 gives 1.
  const int suite = (ballNumber - 1) / room::kNumbersPerSuite;
  ballHolder->NextBall(suite, ballNumber);
  CalledNumberEvent.Raise(suite, ballNumber);
}

void GameController::GameClosed(int remainingBingos) {
  // Closing concerns those without a game; a seat that is playing carries on.
  if (player->IsPlaying()) return;
  gameClosed = true;
  labelRoundStart.SetText(newRoundAfter);
  labelRemainingTime.SetText(fmt::format("{} Bingos", remainingBingos));
  CheckForNextMatch();
  ShowWait(newRoundAfter, remainingBingos, "Bingos");
}

// Clears the seat, the balls and the chart before asking for the next match, so nothing of the
// closed round is left when the answer comes.
void GameController::CheckForNextMatch() {
  Log::Info("CheckForNextMatch : Game Closed : {}", gameClosed);
  player->Reset();
  ballHolder->Reset();
  Scene::FindAny<TicketChart>()->Reset();
  appwarp->RequestNextMatch();
}

void GameController::FlashTicket(room::BingoSuccessType /*successType*/, int ticketId) {
  player->FlashTicket(ticketId);
}

void GameController::BingoResult(bool success, int ticketId, bool /*isSpectator*/, int rank,
                                 room::BingoSuccessType successType) {
  if (isGameOver) return;
  if (success) {
    EventManager::TriggerCollectItemNotification(CollectedItemType::BINGOS, 1);
    if (successType == room::BingoSuccessType::CORNERS)
      EventManager::TriggerCollectItemNotification(CollectedItemType::FOURCORNER_BINGOS, 1);
    // It belongs to the scene, because a last claim takes the cards away within a second.
    gameCanvas.Find("Celebration").Trigger("start");
  }
  player->BingoResult(success, ticketId, successType);
  SoundManager::Instance->PlayBingoResultSound(success);
  // Asked after the player has taken in this verdict, since this may be the one that settles the
  // last card.
  if (!player->AllCrossed()) return;
  // Set before the call below and not with GameOver, so the round already counts as ended if the
  // player leaves during the delay.
  isGameOver = true;
  UpdateBingoRemaining(0, rank, success);
  Invoke(&GameController::GameOver, kLastVerdictSeconds);
}

void GameController::UpdateBingoRemaining(int remaining, int successCount, bool result) {
  if (currentState == GameState::GAME_OVER) return;
  if (!player->IsPlaying()) {
    ShowWait(newRoundAfter, remaining, "Bingos");
    // For onlookers the last bingo ends the wait: the prompt changes to the short one, and the
    // state is updated before listeners hear of it.
    if (remaining != 0) return;
    currentState = GameState::WAITING_FOR_PLAYERS;
    ShowShortWait();
    GameStateEvent.Raise(currentState);
    return;
  }
  // The counter's text is rewritten on a failed result only; a successful one leaves it as it
  // stands.
  if (!result) runningStats.Find("Text").SetText(std::to_string(remaining));
  if (remaining == 0) winCondition.SetActive(false);
  Scene::FindAny<PowerupSystem>()->UpdateBingoRemaining(remaining);
  // With no bingos left, or with the player's round over, there is nothing more to announce.
  if (isGameOver || remaining <= 0) return;
  const Node announcement = gameCanvas.Find("Announcement");
  announcement.SetText(ClaimAnnouncement(successCount, remaining));
  announcement.Trigger("show");
}

void GameController::GameOver() {
  // The room's message and the delayed call from BingoResult can both arrive; a seat that is no
  // longer playing ignores the call.
  if (!player->IsPlaying()) return;
  currentState = GameState::GAME_OVER;
  isGameOver = true;
  // Goes to the room directly: the controller's own LeaveRoom would first settle and stop an end
  // screen that has yet to be shown.
  appwarp->LeaveRoom();
  runningStats.SetActive(false);
  labelRoundStart.SetText("");
  labelRemainingTime.SetText("");
  player->Reset();
  ballHolder->Reset();
  // Switched on before the event is raised, so listeners find the end screen's parent already
  // active.
  gameCanvas.Find("GameOverParent").SetActive(true);
  GameStateEvent.Raise(currentState);
}

void GameController::CheckCurrentGameState(GameState state) {
  Log::Info("Current State = {}", ToString(state));
  // The room runs ahead unannounced during the countdown and after its last ball; that must not cost a player
  // the tickets they have paid for.
  if (state == currentState || player->GetTicketCount() > 0) return;
  // Comes before the map is loaded, so the room is left while this scene still exists.
  LeaveRoom();
  core::Menu::Current()->GoToMap();
}

}  // namespace bingo::round
