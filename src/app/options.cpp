/*
 * Turns the command line into Options and runs a program with them. RunProgram first lets the
 * program's own hook take its words out of the list, for which TakeCount and TakeFlag erase what
 * they read. ParseOptions then refuses any word it does not know. Errors derived from
 * std::exception end in RunProgram as one line on stderr and an exit status: 2 for a usage error,
 * 1 for others.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/qt/start_notice.h"
#include "platform/services/app_config.h"
#include "platform/services/cloud_database.h"

namespace bingo::app {
namespace {

// The size limits stand here, in the test in ParseSize and in its message, so a change has to
// reach all three.
constexpr const char* kCommonHelp =
    R"(  --data DIR     keep saves and the log in DIR (default: the XDG data folder)
  --config FILE  a JSON file that overrides the built-in settings
  --size WxH     the window's size in pixels, each side from 200 to 8000
  --device ID    the device id that the guest account is bound to
  --offline      start with no connection
  --help, --version
)";
constexpr const char* kDrivenHelp = R"(  --seed N       the seed of every random source (default: 1)
  --now TIME     the calendar at the start, as 2027-03-01T12:00:00Z (the default)
)";

// The whole text must be the number: "12px", an empty text, a leading plus and a value too big for
// the type all give nothing. An unsigned type refuses "-1" as well.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A side that does not parse becomes 0, so the one range check below also catches bad syntax.
// "750" has no x and "750x" has nothing after it: both give a height of 0 and are refused.
void ParseSize(std::string_view text, Options& options) {
  const auto cross = text.find('x');
  options.width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
  options.height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (std::min(options.width, options.height) < 200 || std::max(options.width, options.height) > 8000) {
    throw UsageError(fmt::format("bad size \"{}\": give WxH, each side from 200 to 8000", text));
  }
}

std::string ReadConfig(const std::string& path) {
  const auto unreadable = [&] {
    return UsageError(fmt::format("cannot read the config file {}: {}", path, std::strerror(errno)));
  };
  // Cleared first, since the check after reading takes any value other than 0 as a failed read,
  // and an older error would look like one.
  errno = 0;
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw unreadable();
  std::ostringstream text;
  // An empty file inserts nothing, which is a failure too, but no error of the system.
  if (!(text << file.rdbuf()) && errno != 0) throw unreadable();
  try {
    // Built only to have the text checked now. Its error becomes a usage error that names the
    // file, and the text itself is what goes into the options.
    AppConfig("{}", text.str());
  } catch (const std::runtime_error& error) {
    throw UsageError(fmt::format("the config file {} is {}", path, error.what()));
  }
  return text.str();
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments, bool driven) {
  Options options;
  options.driven = driven;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& name = *next++;
    // Shares the iterator with the loop, so taking a value also steps over it. The next word is
    // taken even when it looks like an option: "--data --offline" names a folder "--offline". A
    // repeated option keeps its last value.
    const auto value = [&]() -> const std::string& {
      if (next == arguments.end() || next->empty()) throw UsageError(fmt::format("{} needs a value", name));
      return *next++;
    };
    if (name == "--data") {
      options.dataDir = value();
    } else if (name == "--config") {
      options.config = ReadConfig(value());
    } else if (name == "--size") {
      ParseSize(value(), options);
    } else if (name == "--device") {
      options.deviceId = value();
      // The guest's record is stored under it: an id that is no key would keep the start waiting for good.
      if (!IsValidCloudKey("G_" + options.deviceId)) {
        throw UsageError(fmt::format(
            "bad device id \"{}\": it may not hold / . # $ [ ] or control characters", options.deviceId));
      }
    } else if (name == "--offline") {
      options.offline = true;
    } else if (name == "--help") {
      // Parsing goes on after this, so a bad option later in the line is still an error and no
      // help is shown.
      options.help = true;
    } else if (name == "--version") {
      options.version = true;
    } else if (driven && name == "--seed") {
      // An undriven program never gets into this branch or the next, and reports both options as
      // unknown.
      options.seed = ParseNumber<std::uint32_t>(value());
      if (!options.seed) throw UsageError("--seed needs a whole number from 0 to 4294967295");
    } else if (driven && name == "--now") {
      options.now = DateTime::ParseIso(value());
      if (!options.now) throw UsageError("--now needs a time such as 2027-03-01T12:00:00Z");
    } else {
      throw UsageError(fmt::format("unknown option \"{}\" (see --help)", name));
    }
  }
  return options;
}

// Answers nothing when the option is absent, which differs from a given 0. If it is repeated, each
// pair is removed and the last count stands.
std::optional<int> TakeCount(std::vector<std::string>& arguments, std::string_view name) {
  std::optional<int> count;
  for (auto word = arguments.begin(); word != arguments.end();) {
    if (*word != name) {
      ++word;
      continue;
    }
    if (word + 1 == arguments.end() || word[1].empty())
      throw UsageError(fmt::format("{} needs a value", name));
    count = ParseNumber<int>(word[1]);
    if (!count || *count < 0) {
      throw UsageError(fmt::format("{} needs a whole number from 0 to {}", name, INT_MAX));
    }
    // Erasing moves the later words down, so the loop goes on from the returned iterator, and its
    // end is read afresh each time.
    word = arguments.erase(word, word + 2);
  }
  return count;
}

bool TakeFlag(std::vector<std::string>& arguments, std::string_view name) {
  return std::erase(arguments, name) > 0;
}

int RunProgram(int argc, char** argv, const Program& program, int (*run)(const Options&)) {
  try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Has to come before ParseOptions, which would refuse the program's own options as unknown.
    if (program.takeOwnOptions) program.takeOwnOptions(arguments);
    const Options options = ParseOptions(arguments, program.driven);
    if (options.help) {
      fmt::print("usage: {} [options]\n\n{}{}{}", program.name, kCommonHelp,
                 program.driven ? kDrivenHelp : "", program.help);
    } else if (options.version) {
      fmt::print("{} {}\n", program.name, Application::Version());
    } else {
      // Called inside the try, so an exception from the start or the run is reported like one from
      // the options. Help and version return before it and start nothing.
      return run(options);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    // A usage error leaves here, before the notice: "--size 100x900" prints its line and exits
    // with 2.
    if (dynamic_cast<const UsageError*>(&error)) return 2;
    // Started from the desktop's menu, the game has no terminal for that line.
    if (!program.driven) ShowStartNotice(error.what());
    return 1;
  }
}

}  // namespace bingo::app
