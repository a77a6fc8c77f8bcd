// The room's answers to the player's requests.
#include "core/config/city_model.h"
#include "core/record/player_profile.h"
#include "platform/engine/log.h"
#include "room/server/offline_server.h"
#include "room/server/room_messages.h"

namespace bingo::room {
namespace {

// Without a city or its model the chance is 0, so PlanDeal lets no ticket win after the first two
// games.
int CurrentCityWinPercentage() {
  const core::UsersCity* city = core::PlayerProfile::Instance->CurrentCityClicked();
  const core::CityModel* model = city ? city->GetCityModel() : nullptr;
  return model ? model->BingoWinPercentage : 0;
}

}  // namespace

void OfflineServer::requestTicket(const std::string& userId, int ticketCount, int totalGamesPlayed) {
  if (!gameStateHandler || ticketCount < 1 || ticketCount > kMaxTickets) {
    Log::Warning("The room ignores a request for {} tickets", ticketCount);
    return;
  }
  population.CountIn(ticketCount);
  sendUserJoined();

  const auto player = playerMap.get(userId);
  if (!player) return;
  const DealPlan plan = PlanDeal(ticketCount, totalGamesPlayed, CurrentCityWinPercentage());
  player->ticketList = bingoInstance.GenerateBingoTickets(plan);
  // Followed from the first ball, this schedule uses up all 15 bingos by the plan's game-over
  // ball.
  bingoInstance.CreateBingosForBot(plan.GameOverIndex, availableBingos);

  // The tickets are dealt either way. After the close they stay unsent until the clock's next
  // GAME_INIT hands them out.
  if (gameClosed) {
    playerMap.pendingPlayers.push_back(player);
  } else {
    sendPlayerTicket(player);
  }
}

void OfflineServer::requestStrikeNumber(const std::string& userId, int ticketId, int suite, int position,
                                        int value, bool isPowerup) {
  const auto player = playerMap.get(userId);
  if (!player || !player->getTicket(ticketId) || !IsOnCard(suite, position)) {
    Log::Warning("The room ignores a strike on ticket {}, column {}, row {}", ticketId, suite, position);
    return;
  }

  // A power-up strike passes on neither the generator nor the value, and no "strike_result"
  // answers it.
  if (!player->spectator && isPowerup) {
    player->getTicket(ticketId)->strikeWithPowerup(suite, position);
  } else if (!player->spectator) {
    const bool struck = player->getTicket(ticketId)->strikeNumber(bingoInstance, suite, position, value);
    TryDeliver(
        "strike_result",
        {.DEFAULT = struck, .TICKET_INDEX = ticketId, .BALL_SUITE = suite, .BALL_POS_IN_TICKET = position},
        "Strike result exception : ");
  }

  // Fetched again, because a handler of "strike_result" may have asked for new tickets and so
  // replaced the list. The line is tested even when nothing was struck or the player is a
  // spectator.
  Ticket* const ticket = player->getTicket(ticketId);
  const BingoSuccessType line = ticket ? ticket->isBingo() : BingoSuccessType::None;
  if (line != BingoSuccessType::None) {
    TryDeliver("flash_bingo", {.TICKET_INDEX = ticketId, .BINGO_SUCCESS_TYPE = static_cast<int>(line)});
  }
}

void OfflineServer::requestBingoCheck(const std::string& userId, int ticketId) {
  checkBingoSuccess(userId, ticketId, false);
}

// Takes the same path as a normal claim but counts as good even without a line; the success type
// sent is then None.
void OfflineServer::requestInstantBingo(const std::string& userId, int ticketId) {
  checkBingoSuccess(userId, ticketId, true);
}

void OfflineServer::checkBingoSuccess(const std::string& userId, int ticketId, bool fromPowerup) {
  const auto player = playerMap.get(userId);
  if (!player || player->spectator) return;
  Ticket* const ticket = player->getTicket(ticketId);
  if (!ticket) {
    Log::Warning("The room ignores a claim of ticket {}", ticketId);
    return;
  }

  const BingoSuccessType line = ticket->isBingo();
  const bool good = line != BingoSuccessType::None || fromPowerup;
  // Sent before TakeBingos raises bingoCompleted, so the round's first good claim reports 0 bingos
  // ahead of it.
  TryDeliver("bingo_result",
             {.DEFAULT = good,
              .TICKET_INDEX = ticketId,
              .SPECTATOR = player->getActiveTickets() == 0,
              .BINGO_COUNT = good ? bingoCompleted : -1,
              .BINGO_SUCCESS_TYPE = static_cast<int>(line)},
             "Send bingo result exception : ");
  if (good) TakeBingos(1);
}

// A batch may overshoot: 2 left and 3 claimed leaves -1, which is why the tests use <= 0. After
// that, further claims change nothing and send nothing.
void OfflineServer::TakeBingos(int bingosClaimed) {
  if (bingoRemaining <= 0) return;
  bingoRemaining -= bingosClaimed;
  bingoCompleted += bingosClaimed;
  // Set before the message, so a handler that asks for the state gets GAME_OVER.
  if (bingoRemaining <= 0) gameStateHandler->CurrentState = core::GameState::GAME_OVER;
  TryDeliver("bingo_remaining", {.DEFAULT = bingoRemaining, .BINGO_COUNT = bingoCompleted},
             "Update remianing bingo exception : ");
}

// Answered with the same "room_start" as the first join; the round itself is left as it is.
void OfflineServer::requestNextMatch(const std::string& userId) {
  if (playerMap.get(userId)) sendJoinState();
}

void OfflineServer::getGameState() {
  if (gameStateHandler)
    TryDeliver("game_state", {.GAME_STATE = static_cast<int>(gameStateHandler->CurrentState)});
}

}  // namespace bingo::room
