// The round's client: it turns the room's messages into the round's state, its screens and its events.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "room/client/round_client.h"

namespace bingo::room {
class Appwarp;
}

namespace bingo::round {

class BallHolder;
class GameMessage;
class Player;

class GameController : public Component, public room::RoundClient {
 public:
  static constexpr char newRoundIn[] = "Game will start in:";
  static constexpr char newRoundAfter[] = "Select Cards. New round start after";
  static constexpr char currentRoundWithin[] = "Select Cards & join game within:";

  // (enable, tip): the waiting room's slot game, a tip, or neither.
  static inline Event<bool, bool> MiniGameEvent;
  static inline Event<core::GameState> GameStateEvent;
  // (suite, number)
  static inline Event<int, int> CalledNumberEvent;
  // (prompt, value, unit) for the waiting panel.
  static inline Event<std::string, std::string, std::string> UpdateRemainingTimeEvent;

  // The running round no longer takes this player's tickets.
  bool IsGameClosed() const { return gameClosed; }
  bool IsUserStartedPlaying() const;

  // The verdict has been handled when these return.
  void RequestBingoCheck(int ticketId);
  void RequestInstantBingo(int ticketId);
  // After the seat's last verdict, pays first what the round's end screen has yet to pay.
  void LeaveRoom();
  void DestroyRoom();
  // Plays again: after an advertisement when one has loaded, in which case the menu calls AfterAd.
  void NextMatch();
  void AfterAd();

  // --- The room's messages (game_controller_messages.cpp) ---
  core::GameState CurrentState() const override { return currentState; }
  void ResetUserCounter() override;
  void BuyTicket() override;
  void StartRoomActivities(core::GameState state, int remaining, int ballCount) override;
  void SetAvailableBingos(int bingos) override { available_bingos = bingos; }
  void UpdateRemainingTime(int time) override;
  void SetStartGame(int bingoCount, int totalPlayers, int totalTickets) override;
  void GameClosed(int remainingBingos) override;
  void SetTickets(const room::ParamValues& values) override;
  void UpdateBallHolder(int ballNumber, int ballCount) override;
  void UpdateBingoRemaining(int remaining, int successCount, bool result) override;
  void FlashTicket(room::BingoSuccessType successType, int ticketId) override;
  void BingoResult(bool success, int ticketId, bool isSpectator, int rank,
                   room::BingoSuccessType successType) override;
  void ShowUserCount(int tickets, int players) override;
  void GameOver() override;
  void CheckCurrentGameState(core::GameState state) override;
  void ResetRoomCounters() override { ticketCounter = playerCounter = 0; }
  void ShowBallCount(std::string_view label) override;

  Ref<room::Appwarp> appwarp;
  Ref<Player> player;
  Ref<GameMessage> gameMessage;
  Node gameCanvas;
  // The player's round has ended or is about to.
  bool isGameOver = false;
  // Tickets and players in the room, as last reported.
  int ticketCounter = 0;
  int playerCounter = 0;
  // What the last purchase charged.
  int deductedCoins = 0;
  int deductedGems = 0;
  int available_bingos = 0;

 protected:
  void Awake() override;
  // A suspended game may be ended without a word.
  void OnApplicationPause(bool paused) override;

 private:
  // From the seat's last verdict on, the round is the player's, though its end screen may be yet to come.
  void SettleRound(bool leaving);
  void startGamePlay();
  void CheckForNextMatch();
  void SetState(core::GameState state);

  Ref<BallHolder> ballHolder;
  Node connecting;
  Node ticketBuy;
  Node labelRoundStart;
  Node labelRemainingTime;
  Node runningStats;
  Node winCondition;
  core::GameState currentState = core::GameState::GAME_INIT;
  bool gameClosed = false;
  bool firstTime = true;  // No "room_start" has been handled yet.
};

}  // namespace bingo::round
