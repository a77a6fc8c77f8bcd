// The bingo room. It stands in for a multiplayer server: it deals, calls the balls and judges the claims.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "room/deal/bingo.h"
#include "room/server/bot_names.h"
#include "room/server/game_state_handler.h"
#include "room/server/player_map.h"
#include "room/server/population.h"

namespace bingo::room {

// A handler may make a request inside any message, so nothing is held across a send that a request replaces.
class OfflineServer : public Component {
 public:
  // Sets the scene's room up after a second and joins the player, which sends "room_start":
  //   StartRoutine(room::OfflineServer::InitOfflineServer());
  static Routine InitOfflineServer();

  // The player has bought tickets: the countdown may run out.
  void SetPlayerReady();
  // The state machine's steps; `seconds` is for TIME_TO_START.
  void ChangeState(StateHandlerResponse response, int seconds = 0);

  // --- Requests (offline_server_requests.cpp). One that comes before the set-up, or that names a ticket or a
  // cell that does not exist, is ignored. ---
  void requestTicket(const std::string& userId, int ticketCount, int totalGamesPlayed);
  void requestStrikeNumber(const std::string& userId, int ticketId, int suite, int position, int value,
                           bool isPowerup);
  void requestBingoCheck(const std::string& userId, int ticketId);
  void requestInstantBingo(const std::string& userId, int ticketId);
  void requestNextMatch(const std::string& userId);
  void getGameState();

 private:
  void SetUp();
  void sendJoinState();
  void sendUserJoined();
  void sendPlayerTicket(const std::shared_ptr<Player>& player);

  void sendPendingTickets();
  void updateRemainingTime(int time);
  void AddBots();
  void startGame();
  void sendNextNumber();
  void closeGame();
  void stopGame();

  void checkBingoSuccess(const std::string& userId, int ticketId, bool fromPowerup);
  void TakeBingos(int bingosClaimed);

  int availableBingos = OfflineConstants::ATLANTIS_BINGO_COUNT;
  int bingoRemaining = availableBingos;
  int bingoCompleted = 0;
  bool gameClosed = false;  // Too late to join this round.
  Population population;
  PlayerMap playerMap;
  BotNames botNames;
  Bingo bingoInstance;
  std::optional<GameStateHandler> gameStateHandler;  // None until the set-up.
};

}  // namespace bingo::room
