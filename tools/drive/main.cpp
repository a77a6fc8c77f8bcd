#include <iostream>

#include "drive/commands.h"
#include "platform/engine/log.h"

int main(int argc, char** argv) {
  using namespace bingo;
  return app::RunProgram(argc, argv, true, [](const app::Options& options) {
    Log::SetSink([](Log::Level, std::string_view text) { Log::WriteToTerminal(text); });
    drive::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);)
      std::cout << drive::RunCommand(driver, line) << std::endl;
    return 0;
  });
}
