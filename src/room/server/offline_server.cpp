// The room's set-up and the steps of a round.
#include "room/server/offline_server.h"

#include "core/record/player_profile.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "room/client/round_client.h"
#include "room/deal/number_pools.h"
#include "room/server/room_messages.h"

namespace bingo::room {

using core::GameState;

Routine OfflineServer::InitOfflineServer() {
  co_await Seconds(1);
  Scene::FindAny<OfflineServer>()->SetUp();
}

// Replaces the room's state before the player joins, because the join message may bring a request
// at once. `bingoInstance` is assigned in place, so the clock's reference to it stays good, and a
// later set-up keeps the clock that already runs.
void OfflineServer::SetUp() {
  bingoRemaining = availableBingos;
  gameClosed = false;
  playerMap = {};
  bingoInstance = {};
  population = Population::Draw(availableBingos);
  if (!gameStateHandler) StartRoutine(gameStateHandler.emplace(bingoInstance, *this).run());

  playerMap.put({.name = core::PlayerProfile::Instance->UseId});
  sendJoinState();
}

void OfflineServer::SetPlayerReady() {
  if (gameStateHandler) gameStateHandler->playerReady = true;
}

void OfflineServer::ChangeState(StateHandlerResponse response, int seconds) {
  switch (response) {
    case StateHandlerResponse::SEND_PENDING_TICKETS:
      return sendPendingTickets();
    case StateHandlerResponse::TIME_TO_START:
      return updateRemainingTime(seconds);
    case StateHandlerResponse::ADD_BOTS:
      return AddBots();
    case StateHandlerResponse::START_GAME:
      return startGame();
    case StateHandlerResponse::NEXT_BALL:
      return sendNextNumber();
    case StateHandlerResponse::GAME_CLOSED:
      return closeGame();
    case StateHandlerResponse::GAME_OVER:
      return stopGame();
  }
}

void OfflineServer::sendJoinState() {
  const GameState state = gameStateHandler->CurrentState;
  // The generator keeps its count after a round, so the count goes out only while balls are being
  // called.
  const ParamValues values{.GAME_STATE = static_cast<int>(state),
                           .BALL_COUNT = state == GameState::GAME_RUNNING ? bingoInstance.getBallCount() : 0,
                           .AVAILABLE_BINGOS = bingoRemaining};
  // Without this message the player would wait for ever, so it gets a second try.
  if (!TryDeliver("room_start", values)) Deliver("room_start", values);
}

void OfflineServer::sendUserJoined() {
  TryDeliver("user_joined", {.TICKETS_COUNT_FROM_SERVER = population.sentTickets,
                             .PLAYER_COUNT_FROM_SERVER = population.sentPlayers});
}

// The player is put in play before the message goes out, so a request made by its handler is not
// treated as a spectator's.
void OfflineServer::sendPlayerTicket(const std::shared_ptr<Player>& player) {
  player->spectator = false;
  playerMap.readyToPlay(player);
  TryDeliver("game_ticket", DescribeTickets(player->ticketList));
}

void OfflineServer::sendPendingTickets() {
  // The list is emptied first: a request made during a send adds to the new list and not to the
  // one being walked.
  for (const auto& player : std::exchange(playerMap.pendingPlayers, {})) sendPlayerTicket(player);
}

void OfflineServer::updateRemainingTime(int time) {
  TryDeliver("time_to_start", {.DEFAULT = time, .AVAILABLE_BINGOS = bingoRemaining});
  // A batch is tried on even seconds. With a countdown from 1 that is the tick at 0 alone.
  if (time % 2 == 0 && population.AnnounceBatch()) sendUserJoined();
}

// Each entry of the array becomes one simulated player with a single dealt ticket, while the
// entry's own number goes into the ticket total. The total may therefore exceed the tickets that
// really exist.
void OfflineServer::AddBots() {
  botNames.reset();
  const std::vector<int>& announced = population.playerTicketsArray;
  for (std::size_t index = 0; index < announced.size(); ++index) {
    Log::Info("Name: {}/{}", index, announced.size());
    playerMap.put({.name = botNames.getUniqeName(), .bot = true, .ticketList = {getBingoTicket()}});
    playerMap.ticketCount += announced[index];
  }
}

void OfflineServer::startGame() {
  bingoCompleted = 0;
  gameClosed = false;
  if (!TryDeliver("start_game", {.TOTAL_PLAYERS = playerMap.size(),
                                 .TOTAL_PLAYER_TICKETS = playerMap.ticketCount,
                                 .AVAILABLE_BINGOS = bingoRemaining})) {
    return;
  }
  population.AnnounceAll();
  sendUserJoined();
}

void OfflineServer::sendNextNumber() {
  // Checked before a ball is taken, so none is called once the bingos are gone.
  if (bingoRemaining <= 0) {
    gameStateHandler->CurrentState = GameState::GAME_OVER;
    return;
  }
  // Ball and claims advance together, so ball 5 takes entry 4 of the schedule. Everything is read
  // before the first send, which may lead to a new deal.
  const int number = bingoInstance.getNextNumber();
  const int botBingos = bingoInstance.getBingosForBot();
  const int count = bingoInstance.getBallCount();
  Log::Info("Ball Count: {}", count);
  Contain("the ball label", [count] {
    Scene::FindAny<RoundClient>()->ShowBallCount(
        fmt::format("{}{}", count, count == 1 ? " Number Called" : " Numbers Called"));
  });

  // The schedule is the verdict: a simulated player's ticket need not show a line.
  if (botBingos > 0) TakeBingos(botBingos);
  // Follows the claims of this ball, and is sent even when they have ended the round.
  TryDeliver("next_ball", {.BALL_NUMBER = number, .BALL_COUNT = count});
}

void OfflineServer::closeGame() {
  if (!TryDeliver("game_closed", {.DEFAULT = 1, .BINGO_COUNT = bingoRemaining}, "Game closing exception: ")) {
    return;
  }
  // Set only after delivery: if the message fails, later ticket requests still join this round.
  // Once it is set, they wait in pendingPlayers for the next one.
  gameClosed = true;
  population.AnnounceAll();
  sendUserJoined();
}

void OfflineServer::stopGame() {
  Deliver("no_more_bingo", {});
  playerMap.resetPlayers();
  gameClosed = false;
}

}  // namespace bingo::room
