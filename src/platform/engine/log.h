// The debug log, and the count of faults that tests and the driver watch.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace bingo::inline platform {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  // Something outside the program went wrong: a damaged file, a refused write.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  // The program itself is wrong: a missing node or asset, a QML warning, a caught exception.
  template <class... Args>
  static void Fault(fmt::format_string<Args...> format, Args&&... args) {
    WriteFault(fmt::format(format, std::forward<Args>(args)...));
  }

  static int FaultCount();
  static void Write(Level level, std::string_view text);
  // Unlike fmt::print it does not throw when standard error is a file on a full disk.
  static void WriteToTerminal(std::string_view text);
  // Answers the sink it replaces. Without a sink, warnings and errors go to standard error.
  static Sink SetSink(Sink sink);

 private:
  static void WriteFault(std::string_view text);
};

// Logs the exception being handled as a fault.
void ReportException(std::string_view where);

// Runs `action`; what it throws is logged as a fault and goes no further.
template <class Action>
void Contain(std::string_view where, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    ReportException(where);
  }
}

}  // namespace bingo::inline platform
