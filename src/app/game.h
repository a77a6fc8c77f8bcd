// One run of the whole game, from the splash on. Everything that is run-long ends with it.
#pragma once

#include <memory>

#include "app/data_folder.h"
#include "app/options.h"
#include "platform/qt/engine.h"
#include "platform/storage/log_file.h"

namespace bingo::app {

class Game {
 public:
  // Throws when the game cannot start, with a message for the terminal.
  explicit Game(const Options& options);

  // Runs the window until the game quits, then makes the last save. Answers the exit status.
  int Play();
  // After a quit, which has paused the game: saves the record and flushes the settings. Answers the exit
  // status: 0, or 1 when some of it is not on the disk, which is logged as an error.
  static int SaveOnQuit();

  Engine& engine() { return *engine_; }

 private:
  // Ends the run after the engine has gone, also when the start fails half-way.
  struct Run {
    ~Run();
  };

  DataFolder data_;
  // A driven game leaves the log to its driver.
  std::optional<LogFile> log_;
  Run run_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace bingo::app
