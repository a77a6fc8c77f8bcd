// bingo-monkey: random input against the whole game, or the game killed at random moments.
//   bingo-monkey [--actions N] [--late] [--kills N] [game options...]
#include <unistd.h>

#include <filesystem>

#include "monkey/kills.h"
#include "monkey/monkey.h"
#include "platform/engine/log.h"

namespace {

using namespace bingo;

struct MonkeyOptions {
  int actions = 1000;
  int kills = 0;
  bool late = false;
  // Each save of the record is told on standard output, for the killer.
  bool saves = false;
  std::string self;
};

// Shared by the whole file because Play is handed only app::Options: main sets self,
// TakeOwnOptions the rest.
MonkeyOptions chosen;

int Play(const app::Options& options) {
  if (options.dataDir.empty()) throw app::UsageError("the monkey needs --data, so that it spares your saves");
  if (chosen.kills > 0) {
    std::vector<std::string> arguments;
    // Passed to each game, but it takes effect only while the data folder has no settings.db.
    if (chosen.late) arguments.emplace_back("--late");
    // An exit status keeps only its low eight bits, so 256 losses would read as success; any loss
    // therefore gives 1.
    return monkey::RunKills(
               {chosen.self, options.dataDir, chosen.kills, options.seed.value_or(1), arguments}) == 0
               ? 0
               : 1;
  }
  monkey::Monkey monkey(options, options.seed.value_or(1), chosen.late, chosen.saves);
  try {
    while (monkey.actions() < chosen.actions) monkey.Act();
  } catch (const monkey::MonkeyError& error) {
    Log::WriteToTerminal(fmt::format("monkey: {}\n", error.what()));
    return 1;
  }
  // KillAt reads this output line by line for saves, so the summary is left out of it.
  if (chosen.saves) return 0;
  fmt::print("{} actions, no fault;", monkey.actions());
  for (const auto& [scene, count] : monkey.visits()) fmt::print(" {} {}", scene, count);
  fmt::print("\n");
  return 0;
}

// Fills what Play reads later. A count that is not given keeps its default, while a flag is
// overwritten either way.
void TakeOwnOptions(std::vector<std::string>& arguments) {
  chosen.actions = app::TakeCount(arguments, "--actions").value_or(chosen.actions);
  chosen.kills = app::TakeCount(arguments, "--kills").value_or(chosen.kills);
  chosen.late = app::TakeFlag(arguments, "--late");
  chosen.saves = app::TakeFlag(arguments, "--saves");
}

}  // namespace

int main(int argc, char** argv) {
  // The resolved path of the running binary, which RunKills spawns again as the game to kill;
  // argv[0] could be relative or a bare name found through PATH.
  chosen.self = std::filesystem::canonical("/proc/self/exe").string();
  constexpr app::Program program{"bingo-monkey", true,
                                 R"(  --actions N    the random inputs to make (default: 1000)
  --late         a data folder without a record starts with one that has played for months
  --kills N      instead, kill the game N times at random moments and check what each restart finds
  --saves        tell each save of the record on standard output (the kills' own game)

Needs --data, so that it spares your saves.
)",
                                 TakeOwnOptions};
  return app::RunProgram(argc, argv, program, Play);
}
