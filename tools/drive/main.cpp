/*
 * Runs the game as a program that reads commands from standard input and answers on standard
 * output, one at a time, until the input ends or the game quits.
 */
#include <unistd.h>

#include <iostream>

#include "drive/command_input.h"
#include "drive/commands.h"
#include "platform/engine/log.h"

int main(int argc, char** argv) {
  using namespace bingo;
  constexpr app::Program program{
      "bingo-drive", true, "\nReads one command a line and answers one JSON line; see docs/driver.md.\n"};
  return app::RunProgram(argc, argv, program, [](const app::Options& options) {
    Log::SetSink([](Log::Level, std::string_view text) { Log::WriteToTerminal(text); });
    drive::Driver driver(options);
    drive::CommandInput input(STDIN_FILENO);
    while (!driver.HasQuit()) {
      const auto line = input.Next(driver);
      if (!line) break;
      // The flush matters: a script on a pipe waits for this reply before it sends more.
      std::cout << drive::RunCommand(driver, *line) << std::endl;
    }
    // The end of the input closes the game as its window would.
    return driver.Close();
  });
}
