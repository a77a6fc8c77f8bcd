// While it exists, the log goes to a rotating file, and its warnings and errors to the terminal as well.
#pragma once

#include <string>

#include "platform/engine/log.h"

namespace bingo::inline platform {

class LogFile {
 public:
  // Older lines move to <name>.1.log and <name>.2.log. Throws when the file cannot be written.
  explicit LogFile(const std::string& file);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  Log::Sink previous_;
};

}  // namespace bingo::inline platform
