/*
 * Forwards the game's log to an spdlog logger with two sinks, a file and the terminal. The
 * constructor puts it in place of the current sink and the destructor puts that one back, so
 * nested instances must end in reverse order.
 */
#include "platform/storage/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace bingo::inline platform {
namespace {

// One MiB for each file, so with the two older ones about three MiB in all.
constexpr std::size_t kBytesPerFile = 1 << 20;
constexpr std::size_t kOlderFiles = 2;

}  // namespace

LogFile::LogFile(const std::string& file) {
  const auto rotating =
      std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kBytesPerFile, kOlderFiles);
  rotating->set_pattern("%Y-%m-%d %T.%e %l: %v");
  const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  terminal->set_pattern("%l: %v");
  terminal->set_level(spdlog::level::warn);

  const auto logger = std::make_shared<spdlog::logger>("", spdlog::sinks_init_list{terminal, rotating});
  // The last lines before a crash are the ones that matter.
  logger->flush_on(spdlog::level::info);
  // The lambda shares ownership of the logger, which keeps both files' sinks alive for as long as
  // it is installed.
  previous_ = Log::SetSink([logger](Log::Level level, std::string_view text) {
    logger->log(level == Log::Level::Error     ? spdlog::level::err
                : level == Log::Level::Warning ? spdlog::level::warn
                                               : spdlog::level::info,
                spdlog::string_view_t(text.data(), text.size()));
  });
}

LogFile::~LogFile() { Log::SetSink(std::move(previous_)); }

}  // namespace bingo::inline platform
