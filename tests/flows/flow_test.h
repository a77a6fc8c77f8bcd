// The fixture for tests that play the whole game by real taps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "bot/steps.h"
#include "core/record/player_profile.h"
#include "support/run_test.h"
#include "support/temp_folder.h"

namespace bingo::testing {

// Fails on any logged fault. With BINGO_SHOTS set to a folder, Shot saves pictures there, and BINGO_SIZE
// (WxH) sets the window's shape.
class FlowTest : public ::testing::Test, public virtual bot::Steps {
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
  // The record on the disk, without what the clock writes at every start and pause.
  static nlohmann::json StoredRecord();
  // The same of a stored text; null when it holds no record.
  static nlohmann::json ComparableRecord(std::string_view stored);

  void Shot(std::string_view name);

  LogCapture log;
  TempFolder data;
  app::Options options;
};

}  // namespace bingo::testing
