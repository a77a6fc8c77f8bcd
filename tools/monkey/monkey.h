// A player with no idea what anything is for: random taps, back keys, pauses, calendar moves and network
// cuts, with the checks that must hold whatever it does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "bot/steps.h"

namespace bingo::monkey {

// What broke, and after which actions.
class MonkeyError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Monkey : public bot::Steps {
 public:
  // Starts the game on the record its data folder holds. With `late`, a folder that holds none is given one
  // that has played for months.
  // With `announceSaves` each save of the record is told on standard output, for a killer to check.
  Monkey(app::Options options, std::uint32_t seed, bool late, bool announceSaves = false);

  // Throws MonkeyError when a check fails.
  void Act();
  int actions() const { return actions_; }
  // Actions taken in each scene, and starts of the game.
  const std::map<std::string, int>& visits() const { return visits_; }
  // The stored record's text, as it is after the last action.
  std::string StoredRecord() const;

 private:
  void Launch();
  void PrepareLateGame();
  void TapSomething();
  void Check();
  void Fail(const std::string& what) const;

  app::Options options_;
  bool announceSaves_;
  std::mt19937 dice_;
  int actions_ = 0;
  // Game time since anything could be pressed.
  double stuckSince_ = 0;
  std::string lastAction_;
  std::map<std::string, int> visits_;
};

}  // namespace bingo::monkey
