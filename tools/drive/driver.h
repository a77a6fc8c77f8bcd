// The whole game, offscreen and silent, on a stepped clock. What cannot be done throws DriveError.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "drive/screen_reader.h"

namespace bingo::drive {

class Driver {
 public:
  // Unless the options say otherwise: 750x1334, seed 1, 2027-03-01 12:00 UTC, the device "driver". While it
  // lives, SIGINT, SIGTERM and SIGHUP close the game at its next step, as they close the window.
  explicit Driver(app::Options options);
  // Without Close, a kill: nothing more is saved.
  ~Driver();

  // What closing the window does: the game pauses, quits and makes its last save. Answers the exit status
  // that the window's game would end with: 0, or 1 when the last save failed. After it the driver may only be
  // destroyed or asked HasQuit. Once the game has quit by itself or on a signal, answers that quit's status.
  int Close();
  // Quit by Close, a stop signal or the game's own way out; then each input throws DriveError.
  bool HasQuit() { return engine().HasQuit(); }
  // Blocks until `fd` can be read (true), or a stop signal has closed the game (false).
  bool WaitToRead(int fd);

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
  void RequireRunning();
  // Frames, after which a quit is finished.
  void Step(double seconds);
  // After the game has quit, once.
  void Finish();

  app::Game game_;
  std::optional<int> exitStatus_;
};

}  // namespace bingo::drive
