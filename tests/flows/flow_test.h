// The fixture for tests that play the whole game by real taps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/record/player_profile.h"
#include "drive/driver.h"
#include "support/run_test.h"
#include "support/temp_folder.h"

namespace bingo::testing {

// Fails on any logged fault. With BINGO_SHOTS set to a folder, Shot saves pictures there, and BINGO_SIZE
// (WxH) sets the window's shape.
class FlowTest : public ::testing::Test {
 protected:
  FlowTest();
  ~FlowTest() override { Quit(); }

  // Starts the game with `options`, on the splash. Called again, it is a restart with the same data folder.
  void Launch();
  // Starts on the map as a player past the tutorial, its hints and the start-up deals, with two rounds
  // played, the first city, 5000 coins and 100 gems. `prepare` changes that record, or the settings,
  // beforehand.
  void LaunchAsRegular(const std::function<void(core::PlayerProfile&)>& prepare = {});
  void Quit();

  // Steps until it holds; throws, naming `what`, when that takes longer than `limit` seconds.
  void WaitUntil(std::string_view what, const std::function<bool()>& holds, double limit = 30);
  void WaitForScene(std::string_view name, double limit = 30);
  void WaitToSee(std::string_view path, double limit = 30);
  // Waits until a press would reach it, then taps.
  void Tap(std::string_view path, double limit = 10);
  void Shot(std::string_view name);

  LogCapture log;
  TempFolder data;
  app::Options options;
  std::optional<drive::Driver> game;
};

}  // namespace bingo::testing
