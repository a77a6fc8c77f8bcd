// The command line of the game and of its driver.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/date_time.h"

namespace bingo::app {

struct Options {
  // Empty takes the user's XDG data folder.
  std::string dataDir;
  // The text of the --config file.
  std::string config = "{}";
  int width = 0;
  int height = 0;
  std::string deviceId;
  bool offline = false;
  bool help = false;
  bool version = false;

  // Offscreen and silent, on a stepped clock.
  bool driven = false;
  std::optional<std::uint32_t> seed;
  std::optional<DateTime> now;
};

class UsageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// --seed and --now are known only when `driven`. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& arguments, bool driven);

// Who answers --help, --version and a bad option.
struct Program {
  const char* name;
  // Offscreen and silent, on a stepped clock: it takes --seed and --now.
  bool driven;
  // Told by --help after the game's options: the program's own and what else it does.
  const char* help = "";
  // Takes the program's own options out of the arguments before the game's are read. Throws UsageError.
  void (*takeOwnOptions)(std::vector<std::string>& arguments) = nullptr;
};

// For a program's own options. Takes every `name N` out of the arguments and answers the last N, or nullopt.
// Throws UsageError when N is missing or is no whole number from 0 up.
std::optional<int> TakeCount(std::vector<std::string>& arguments, std::string_view name);
// Takes every `name` out; true when there was one.
bool TakeFlag(std::vector<std::string>& arguments, std::string_view name);

// The whole of a main(): parses, answers --help and --version, and turns a failure into one line and an exit
// code.
int RunProgram(int argc, char** argv, const Program& program, int (*run)(const Options&));

}  // namespace bingo::app
