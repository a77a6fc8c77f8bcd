/*
 * Sits between the round and the room on the device. The request methods call the server with the
 * player's id, and the server's messages arrive in onMsg, which turns each command into calls on
 * the round or, for chat, an event. Start finds the server and stores the id, so no request
 * reaches the room before then. Replies run inside the request that caused them, so the round may
 * already have changed when a request returns.
 */
#include "room/client/appwarp.h"

#include "core/common/game_stats.h"
#include "core/record/player_profile.h"
#include "platform/engine/scene.h"
#include "room/client/round_client.h"
#include "room/server/offline_server.h"

namespace bingo::room {

void Appwarp::Start() {
  offlineServer = Scene::FindAny<OfflineServer>();
  username = core::PlayerProfile::Instance->UseId;
}

// Looked up on first use and then kept; the search runs again whenever the reference tests empty.
// The scene must hold a RoundClient by the first message.
RoundClient& Appwarp::Round() {
  if (!gameController) gameController = Scene::FindAny<RoundClient>();
  return *gameController;
}

void Appwarp::onMsg(std::string_view cmd, const ParamValues& values) {
  RoundClient& round = Round();
  // Once the round is over, every message is dropped, chat and room_start included, until the
  // round leaves that state.
  if (round.CurrentState() == core::GameState::GAME_OVER) return;

  // DEFAULT changes its meaning with the command: the remaining time for time_to_start, a yes or
  // no for strike_result and bingo_result, the bingos left for bingo_remaining. The two values
  // converted here matter only in the branches that pass them on.
  const auto state = static_cast<core::GameState>(values.GAME_STATE);
  const auto line = static_cast<BingoSuccessType>(values.BINGO_SUCCESS_TYPE);
  if (cmd == "room_start") {
    round.ResetUserCounter();
    if (core::GameStats::TutorialGame) {
      round.BuyTicket();
    } else {
      round.StartRoomActivities(state, values.AVAILABLE_BINGOS, values.BALL_COUNT);
    }
  } else if (cmd == "time_to_start") {
    round.SetAvailableBingos(values.AVAILABLE_BINGOS);
    round.UpdateRemainingTime(values.DEFAULT);
  } else if (cmd == "start_game") {
    round.SetAvailableBingos(values.AVAILABLE_BINGOS);
    round.SetStartGame(values.AVAILABLE_BINGOS, values.TOTAL_PLAYERS, values.TOTAL_PLAYER_TICKETS);
  } else if (cmd == "game_closed") {
    round.GameClosed(values.BINGO_COUNT);
  } else if (cmd == "game_ticket") {
    round.SetTickets(values);
  } else if (cmd == "next_ball") {
    round.UpdateBallHolder(values.BALL_NUMBER, values.BALL_COUNT);
  } else if (cmd == "strike_result") {
    round.NumberStrikeResult(values.DEFAULT != 0, values.TICKET_INDEX, values.BALL_SUITE,
                             values.BALL_POS_IN_TICKET);
  } else if (cmd == "bingo_remaining") {
    round.UpdateBingoRemaining(values.DEFAULT, values.BINGO_COUNT, false);
    // The update goes first, so the round receives the final count before it is ended.
    if (values.DEFAULT <= 0) round.GameOver();
  } else if (cmd == "flash_bingo") {
    round.FlashTicket(line, values.TICKET_INDEX);
  } else if (cmd == "bingo_result") {
    round.BingoResult(values.DEFAULT != 0, values.TICKET_INDEX, values.SPECTATOR, values.BINGO_COUNT, line);
  } else if (cmd == "user_joined") {
    round.ShowUserCount(values.TICKETS_COUNT_FROM_SERVER, values.PLAYER_COUNT_FROM_SERVER);
  } else if (cmd == "no_more_bingo") {
    round.GameOver();
  } else if (cmd == "user_chat") {
    // A message under the player's own id raises no event.
    if (values.CHAT_SENDER != *username)
      MessageRecieved.Raise(this, {values.CHAT_SENDER, values.CHAT_MESSAGE});
  } else if (cmd == "game_state") {
    round.CheckCurrentGameState(state);
  }
}

// The room is missing only before this component's first frame, when it would ignore a request anyway.

void Appwarp::RequestTicket(int ticketCount) {
  const int totalGames = core::PlayerProfile::Instance->TotalGames;
  Log::Info("Requesting {} tickets after {} games", ticketCount, totalGames);
  if (offlineServer) offlineServer->requestTicket(username, ticketCount, totalGames);
}

void Appwarp::RequestStrikeNumber(int ticketId, int suite, int position, int value, bool byPowerup) {
  if (offlineServer)
    offlineServer->requestStrikeNumber(username, ticketId, suite, position, value, byPowerup);
}

void Appwarp::RequestBingoCheck(int ticketId) {
  if (offlineServer) offlineServer->requestBingoCheck(username, ticketId);
}

void Appwarp::RequestInstantBingo(int ticketId) {
  if (offlineServer) offlineServer->requestInstantBingo(username, ticketId);
}

void Appwarp::RequestNextMatch() {
  if (offlineServer) offlineServer->requestNextMatch(username);
  // Replies to the request have been handled by now, so the reset comes after whatever they did to
  // the round. It runs even when there is no room to ask.
  Round().ResetRoomCounters();
}

void Appwarp::RequestGameState() {
  if (offlineServer) offlineServer->getGameState();
}

}  // namespace bingo::room
