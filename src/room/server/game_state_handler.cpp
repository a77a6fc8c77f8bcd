/*
 * Runs the round as an endless loop over CurrentState, with waits between the steps. The steps are
 * carried out by the room, which may set CurrentState itself, as it does when no bingos are left;
 * the loop reads the state anew on each pass. The default branch ends a round and leads back to
 * GAME_INIT.
 */
#include "room/server/game_state_handler.h"

#include "room/server/offline_server.h"

namespace bingo::room {
namespace {

using core::GameState;
using Step = StateHandlerResponse;

constexpr int kHeldSeconds = 5;
constexpr int kClosingBall = 6;

}  // namespace

Routine GameStateHandler::run() {
  co_await Seconds(0.01);
  for (;;) {
    switch (CurrentState) {
      case GameState::GAME_INIT:
        co_await Seconds(0.1);
        remainingTime = OfflineConstants::GAME_DELAY;
        serverInstance.ChangeState(Step::SEND_PENDING_TICKETS);
        CurrentState = GameState::WAITING_FOR_PLAYERS;
        break;
      case GameState::WAITING_FOR_PLAYERS:
        co_await Seconds(1);
        CountDown();
        break;
      case GameState::GAME_START:
        serverInstance.ChangeState(Step::START_GAME);
        // Cleared so that the next round's countdown waits for the player again.
        playerReady = false;
        co_await Seconds(2.5);
        CurrentState = GameState::GAME_RUNNING;
        break;
      case GameState::GAME_RUNNING:
        // The stream holds fewer than 75 balls when a ticket is planned to lose.
        if (bingoInstance.hasNextNumber()) {
          serverInstance.ChangeState(Step::NEXT_BALL);
          if (bingoInstance.getBallCount() == kClosingBall) serverInstance.ChangeState(Step::GAME_CLOSED);
          // 3300 / 400 is 8.25 seconds. An end that the room sets during the ball step is acted on
          // only after this wait.
          co_await Seconds(OfflineConstants::DELAY_BETWEEN_BALLS / 400.0);
        } else {
          CurrentState = GameState::GAME_OVER;
          co_await Seconds(0.5);
        }
        break;
      default:
        serverInstance.ChangeState(Step::GAME_OVER);
        CurrentState = GameState::GAME_INIT;
        break;
    }
  }
}

void GameStateHandler::CountDown() {
  // GAME_DELAY is 1, below the hold of 5, so the countdown repeats 1 each second until the player
  // is ready and then sends 0.
  if (playerReady || remainingTime > kHeldSeconds) --remainingTime;
  serverInstance.ChangeState(Step::TIME_TO_START, remainingTime);
  if (remainingTime > 0) return;
  serverInstance.ChangeState(Step::ADD_BOTS);
  CurrentState = GameState::GAME_START;
}

}  // namespace bingo::room
