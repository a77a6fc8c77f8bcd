#include "monkey/kills.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include "monkey/announced_saves.h"
#include "platform/storage/sqlite_settings_store.h"

extern char** environ;

namespace bingo::monkey {
namespace {

// What the game said it had stored, and what it was about to store when it died.
struct Said {
  int saves = 0;
  std::string saved;
  std::string saving;
  bool stillPlaying = false;
};

// Reads what the game says of its saves until it is killed `after` its start.
Said KillAt(const KillRun& run, std::chrono::milliseconds after, int index) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&files, pipe[0]);
  // The last game's log, for when a kill finds something wrong.
  const std::string log = run.dataDir + "/monkey.log";
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words = {
      run.self,  "--data",    run.dataDir, "--seed", std::to_string(run.seed + index),
      "--saves", "--actions", "1000000"};
  words.insert(words.end(), run.arguments.begin(), run.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, run.self.c_str(), &files, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("the game could not be started");
  posix_spawn_file_actions_destroy(&files);
  ::close(pipe[1]);

  // The kill comes from another thread, so that reading the lines never delays it.
  std::thread killer([child, after] {
    std::this_thread::sleep_for(after);
    ::kill(child, SIGKILL);
  });
  Said said;
  std::string line;
  char byte = 0;
  while (::read(pipe[0], &byte, 1) == 1) {
    if (byte != '\n') {
      line += byte;
      continue;
    }
    if (line.starts_with("saving ")) said.saving = line.substr(7);
    if (line.starts_with("saved ")) said.saved = line.substr(6), said.saving.clear(), ++said.saves;
    line.clear();
  }
  ::close(pipe[0]);
  killer.join();
  int status = 0;
  ::waitpid(child, &status, 0);
  said.stillPlaying = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return said;
}

}  // namespace

int RunKills(const KillRun& run) {
  std::mt19937 dice(run.seed);
  std::filesystem::create_directories(run.dataDir);
  const std::string file = run.dataDir + "/settings.db";
  std::string lastStored = HashOf("");
  int lost = 0, saves = 0;
  for (int index = 0; index < run.kills; ++index) {
    // Some die while starting, most in play.
    const std::chrono::milliseconds after(std::uniform_int_distribution(100, 4000)(dice));
    const Said said = KillAt(run, after, index);
    saves += said.saves;
    if (!said.stillPlaying) {
      fmt::print(stderr, "kill {}: the game ended by itself before it was killed\n", index);
      return lost + 1;
    }
    for (const auto& entry : std::filesystem::directory_iterator(run.dataDir)) {
      if (entry.path().filename().string().find("damaged") != std::string::npos) {
        fmt::print(stderr, "kill {}: the settings were damaged and moved aside\n", index);
        return lost + 1;
      }
    }
    const std::string stored = HashOf(SqliteSettingsStore(file).GetString("PlayerProfileData", ""));
    // The last save that was done, or the one under way when the kill came.
    const std::string done = said.saved.empty() ? lastStored : said.saved;
    if (stored != done && stored != said.saving) {
      fmt::print(stderr, "kill {} after {} ms: the stored record is not the last one saved\n", index,
                 after.count());
      ++lost;
    }
    lastStored = stored;
  }
  fmt::print("{} kills over {} saves of the record: {} with the record not as saved\n", run.kills, saves,
             lost);
  return lost;
}

}  // namespace bingo::monkey
