// All that the room needs of the round screen. The round controller implements it; the room finds it by type.
#pragma once

#include <string_view>

#include "core/common/game_state.h"
#include "room/client/param_values.h"
#include "room/tickets/bingo_success_type.h"

namespace bingo::room {

class RoundClient {
 public:
  // At GAME_OVER every message is dropped before it gets here.
  virtual core::GameState CurrentState() const = 0;

  // --- "room_start": the menu's counters are zeroed, then a tutorial game buys its tickets at once and any
  // other game opens the pre-game screen. ---
  virtual void ResetUserCounter() = 0;
  virtual void BuyTicket() = 0;
  virtual void StartRoomActivities(core::GameState state, int remaining, int ballCount) = 0;

  // Comes just before UpdateRemainingTime and SetStartGame.
  virtual void SetAvailableBingos(int bingos) = 0;
  // "time_to_start"
  virtual void UpdateRemainingTime(int time) = 0;
  // "start_game"
  virtual void SetStartGame(int bingoCount, int totalPlayers, int totalTickets) = 0;
  // "game_closed"
  virtual void GameClosed(int remainingBingos) = 0;
  // "game_ticket"
  virtual void SetTickets(const ParamValues& values) = 0;
  // "next_ball"
  virtual void UpdateBallHolder(int ballNumber, int ballCount) = 0;
  // "strike_result". The round judges daubs by itself, so it need not listen.
  virtual void NumberStrikeResult(bool /*success*/, int /*ticketId*/, int /*suite*/, int /*pos*/) {}
  // "bingo_remaining"
  virtual void UpdateBingoRemaining(int remaining, int successCount, bool result) = 0;
  // "flash_bingo"
  virtual void FlashTicket(BingoSuccessType successType, int ticketId) = 0;
  // "bingo_result". `rank` counts the bingos claimed before this one; -1 for a bad claim.
  virtual void BingoResult(bool success, int ticketId, bool isSpectator, int rank,
                           BingoSuccessType successType) = 0;
  // "user_joined": for the power-up bar once the player plays, for the pre-game screen until then.
  virtual void ShowUserCount(int tickets, int players) = 0;
  // "no_more_bingo", and after a "bingo_remaining" that leaves none.
  virtual void GameOver() = 0;
  // "game_state"
  virtual void CheckCurrentGameState(core::GameState state) = 0;

  // Zeroes the controller's ticket and player counters, after a next-match request has been answered.
  virtual void ResetRoomCounters() = 0;
  // Writes the ball row's called-ball label: "3 Numbers Called".
  virtual void ShowBallCount(std::string_view label) = 0;

 protected:
  virtual ~RoundClient() = default;
};

}  // namespace bingo::room
