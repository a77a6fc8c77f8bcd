// The patience that every script on the driver needs: waiting for things, and tapping once a tap would land.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "drive/driver.h"

namespace bingo::bot {

// The base of the flow tests and of the bot. The sets of steps derive from it virtually, so that they can be
// mixed over one game. Limits are in seconds; what takes longer throws drive::DriveError.
class Steps {
 public:
  void WaitUntil(std::string_view what, const std::function<bool()>& holds, double limit = 30);
  void WaitForScene(std::string_view name, double limit = 30);
  void WaitToSee(std::string_view path, double limit = 30);
  // Waits until a press would reach it, then taps.
  void Tap(std::string_view path, double limit = 10);
  // Taps it if a press would reach it now.
  bool TryTap(std::string_view path);
  // The first figure in the node's text: 7 of "Lvl 7", 35000 of "35,000".
  int Figure(std::string_view path);
  // The same read as a counter writes it: "12K" is at least 12,000.
  int Amount(std::string_view path);

  std::optional<drive::Driver> game;
};

}  // namespace bingo::bot
