// The room's clock: it walks through the states of a round and asks the room for each step on time.
#pragma once

#include "core/common/game_state.h"
#include "platform/engine/routine.h"

namespace bingo::room {

class Bingo;
class OfflineServer;

enum class StateHandlerResponse {
  SEND_PENDING_TICKETS,
  TIME_TO_START,
  ADD_BOTS,
  START_GAME,
  NEXT_BALL,
  GAME_CLOSED,
  GAME_OVER,
};

class GameStateHandler {
 public:
  GameStateHandler(const Bingo& bingo, OfflineServer& offlineServer)
      : bingoInstance(bingo), serverInstance(offlineServer) {}

  Routine run();

  core::GameState CurrentState = core::GameState::GAME_INIT;
  // The countdown holds at its last seconds until this is set.
  bool playerReady = false;

 private:
  void CountDown();

  const Bingo& bingoInstance;
  OfflineServer& serverInstance;
  int remainingTime = 0;
};

}  // namespace bingo::room
