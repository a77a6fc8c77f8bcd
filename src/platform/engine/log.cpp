/*
 * Sends log lines to the installed sink, or without one to standard error, where Info is dropped.
 * Faults take the same way as errors but are counted first, and the count returns to zero when a
 * run ends.
 */
#include "platform/engine/log.h"

#include <atomic>
#include <cstdio>
#include <exception>

#include "platform/engine/run_state.h"

namespace bingo::inline platform {
namespace {

std::atomic<int> faults = 0;
const RunEndHook resetFaults([] { faults = 0; });

Log::Sink& CurrentSink() {
  // Built on first use, so static initialisers elsewhere can already log.
  static Log::Sink sink;
  return sink;
}

}  // namespace

int Log::FaultCount() { return faults; }

void Log::Write(Level level, std::string_view text) {
  if (CurrentSink()) {
    CurrentSink()(level, text);
  } else if (level != Level::Info) {
    WriteToTerminal(text);
  }
}

void Log::WriteToTerminal(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::WriteFault(std::string_view text) {
  ++faults;
  Write(Level::Error, fmt::format("fault: {}", text));
}

void ReportException(std::string_view where) {
  try {
    // Rethrows the current exception to learn its type, so this must be called from within a catch
    // block; elsewhere it would terminate the program.
    throw;
  } catch (const std::exception& error) {
    Log::Fault("exception in {}: {}", where, error.what());
  } catch (...) {
    Log::Fault("exception in {}", where);
  }
}

}  // namespace bingo::inline platform
