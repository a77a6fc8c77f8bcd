// A round client that writes down what it hears and reacts as a test tells it to.
#pragma once

#include <functional>
#include <map>

#include "platform/engine/clock.h"
#include "room/client/round_client.h"
#include "room/server/offline_server.h"

namespace bingo::room {

// Plays the client's side of a round for a test. Most callbacks go through Hear, which records the
// call and then runs the reaction stored under its name, so a test can answer back from inside the
// call. SetAvailableBingos and ShowBallCount just overwrite a field and leave no record. Nothing
// here changes state, so a test or a reaction has to move it on. Start launches the offline
// server's routine.
class ScriptedRound : public Component, public RoundClient {
 public:
  struct Call {
    std::string name;
    // Everything is cast to int, so true is stored as 1 and an enum as its number.
    std::vector<int> args;
    double time;
  };

  std::vector<Call> calls;
  // By call name; run inside the call.
  std::map<std::string, std::function<void()>> reactions;
  core::GameState state = core::GameState::GAME_INIT;
  ParamValues tickets;
  int availableBingos = 0;
  std::string label;

  core::GameState CurrentState() const override { return state; }
  void SetAvailableBingos(int bingos) override { availableBingos = bingos; }
  void ShowBallCount(std::string_view text) override { label = text; }
  void ResetUserCounter() override { Hear("reset"); }
  void ResetRoomCounters() override { Hear("counters"); }
  void BuyTicket() override { Hear("buy"); }
  void StartRoomActivities(core::GameState room, int left, int balls) override {
    Hear("room", room, left, balls);
  }
  void UpdateRemainingTime(int time) override { Hear("time", time); }
  void SetStartGame(int bingos, int players, int cards) override { Hear("start", bingos, players, cards); }
  void GameClosed(int left) override { Hear("closed", left); }
  void UpdateBallHolder(int number, int count) override { Hear("ball", number, count); }
  // The last flag is dropped and does not reach the record.
  void UpdateBingoRemaining(int left, int won, bool) override { Hear("remaining", left, won); }
  // Recorded as ticket, then line, the reverse of the parameters.
  void FlashTicket(BingoSuccessType line, int ticket) override { Hear("flash", ticket, line); }
  void ShowUserCount(int cards, int players) override { Hear("joined", cards, players); }
  void GameOver() override { Hear("over"); }
  void CheckCurrentGameState(core::GameState room) override { Hear("state", room); }
  void NumberStrikeResult(bool good, int ticket, int suite, int row) override {
    Hear("strike", good, ticket, suite, row);
  }
  void BingoResult(bool good, int ticket, bool spectator, int rank, BingoSuccessType line) override {
    Hear("result", good, ticket, spectator, rank, line);
  }
  void SetTickets(const ParamValues& values) override {
    // Copied before Hear, so that a reaction to "tickets" already finds them here.
    tickets = values;
    Hear("tickets", values.TICKET_COUNT);
  }

 protected:
  void Start() override { StartRoutine(OfflineServer::InitOfflineServer()); }

 private:
  template <class... Args>
  void Hear(const std::string& name, Args... args) {
    // Recorded before the reaction runs: a reaction sees its own call at the back, and calls it
    // provokes come after it.
    calls.push_back({name, {static_cast<int>(args)...}, Time::Now()});
    // Tested first because operator[] would insert an empty function, and calling that throws.
    if (reactions.contains(name)) reactions[name]();
  }
};

}  // namespace bingo::room
