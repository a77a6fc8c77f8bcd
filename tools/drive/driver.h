// The whole game, offscreen and silent, on a stepped clock. What cannot be done throws DriveError.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "drive/screen_reader.h"

namespace bingo::drive {

class Driver {
 public:
  // Unless the options say otherwise: 750x1334, seed 1, 2027-03-01 12:00 UTC, the device "driver".
  explicit Driver(app::Options options);

  void Wait(double seconds);
  // Each input is followed by one frame. A path is a whole one or a unique ending.
  void Tap(std::string_view path);
  void Tap(const Node& node);
  void Drag(float dx, float dy, std::string_view path);
  // Positive notches scroll up.
  void TurnWheel(int notches, std::string_view path);
  void Type(std::string_view text);
  void Back();
  void SetPaused(bool paused);
  void MoveClock(double seconds);

  std::vector<SeenNode> Tree() { return ReadTree(engine()); }
  SeenNode See(std::string_view path);
  bool Sees(std::string_view path) { return !FindVisible(engine(), path).empty(); }
  bool CanTap(std::string_view path);
  std::string Text(std::string_view path) { return See(path).text.value_or(""); }
  // The clips started since the last call.
  std::vector<std::string> Sounds();
  void Shot(const std::string& file);

  Engine& engine() { return game_.engine(); }

 private:
  app::Game game_;
};

}  // namespace bingo::drive
