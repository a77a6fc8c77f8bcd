// The driver's commands, one a line, read so that a stop signal is heard while none comes.
#pragma once

#include <optional>
#include <string>

#include "drive/driver.h"

namespace bingo::drive {

class CommandInput {
 public:
  explicit CommandInput(int fd) : fd_(fd) {}

  // The next line, without its end. None at the end of the input, or once a stop signal has closed the game.
  std::optional<std::string> Next(Driver& driver);

 private:
  int fd_;
  std::string buffered_;
  bool ended_ = false;
};

}  // namespace bingo::drive
