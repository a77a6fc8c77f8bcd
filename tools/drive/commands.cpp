/*
 * Maps a line of text to a handler and packs the outcome into one JSON object. RunCommand looks
 * the first word up in kCommands and hands over the rest as Arguments, which are used up from left
 * to right. A handler adds its findings to the reply and reports trouble by throwing, which
 * RunCommand turns into an error field. Scene, fault count and quit flag are read after the
 * handler, so they describe the state it left.
 */
#include "drive/commands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "drive/cloud_console.h"
#include "platform/engine/engine.h"
#include "platform/services/network_switch.h"
#include "platform/services/settings_store.h"

namespace bingo::drive {
namespace {

using Json = nlohmann::ordered_json;

// The words after the command's name.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(Trimmed(text)) {}

  bool Empty() const { return rest_.empty(); }
  std::string Word() { return Take(rest_.find(' ')); }
  std::string Rest() { return Take(rest_.npos); }

  // The word must be a number to its last letter: "5x" stops at the x and is refused.
  double Number(double low, double high) {
    const std::string word = Word();
    // Stays NaN when the word is too large for a double, such as "1e999". NaN fails both
    // comparisons below, which is why the range test is written as a negated "within".
    double value = NAN;
    const char* end = std::from_chars(word.data(), word.data() + word.size(), value).ptr;
    if (end != word.data() + word.size() || !(value >= low && value <= high)) {
      throw DriveError(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
    }
    return value;
  }

 private:
  static std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r")));
    // For blank text the search finds nothing, and npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
  }

  // Cuts off the front and trims what is left, so `rest_` never starts with a blank. Of "0 -200
  // Shop/List", two calls of Word take the numbers and Rest takes the path, inner spaces included.
  std::string Take(std::size_t length) {
    if (Empty()) throw DriveError("an argument is missing");
    const std::string taken(rest_.substr(0, length));
    rest_ = Trimmed(rest_.substr(taken.size()));
    return taken;
  }

  // A view into the command line, which must outlive this object.
  std::string_view rest_;
};

Json TreeJson(Driver& driver) {
  Json nodes = Json::array();
  for (const SeenNode& seen : driver.Tree()) {
    Json& node =
        nodes.emplace_back(Json{{"path", seen.path}, {"rect", {seen.x, seen.y, seen.width, seen.height}}});
    if (seen.text) node["text"] = *seen.text;
    // Left out for a node that is no control; false means a control that cannot be pressed now.
    if (seen.tappable) node["tappable"] = *seen.tappable;
  }
  return nodes;
}

Json RecordJson() {
  return core::PlayerProfile::Instance ? Json::parse(core::PlayerProfile::Instance->ToJson()) : Json();
}

Json SettingJson(const std::string& key) {
  if (!Settings().HasKey(key)) return nullptr;
  // The two fallbacks differ, so a key that falls back answers 0 and then 1. Equal answers mean a
  // stored number.
  const bool isNumber = Settings().GetInt(key, 0) == Settings().GetInt(key, 1);
  return isNumber ? Json(Settings().GetInt(key)) : Json(Settings().GetString(key));
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
  const auto dx = static_cast<float>(arguments.Number(-10000, 10000));
  const auto dy = static_cast<float>(arguments.Number(-10000, 10000));
  driver.Drag(dx, dy, arguments.Rest());
}

void Wheel(Driver& driver, Arguments& arguments, Json&) {
  // The fraction is dropped: 2.7 turns the wheel by 2.
  const auto notches = static_cast<int>(arguments.Number(-100, 100));
  driver.TurnWheel(notches, arguments.Rest());
}

void Network(Driver& driver, Arguments& arguments, Json&) {
  const std::string state = arguments.Rest();
  if (state != "on" && state != "off") throw DriveError("the network is either on or off");
  NetworkSwitch::Set(state == "on");
  driver.Wait(0);
}

// With a value it writes first and then reads the node back, so the reply shows what the database
// now answers. The value is taken with Rest because JSON may hold spaces.
void CloudNode(Driver& driver, Arguments& arguments, Json& reply) {
  const std::string path = arguments.Word();
  if (!arguments.Empty()) WriteCloud(path, arguments.Rest());
  reply["value"] = Json::parse(ReadCloud(driver.engine(), path));
}

const std::map<std::string, void (*)(Driver&, Arguments&, Json& reply)> kCommands = {
    {"wait", [](Driver& driver, Arguments& a, Json&) { driver.Wait(a.Number(0, 86400)); }},
    {"tree", [](Driver& driver, Arguments&, Json& reply) { reply["nodes"] = TreeJson(driver); }},
    {"tap", [](Driver& driver, Arguments& a, Json&) { driver.Tap(a.Rest()); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"type", [](Driver& driver, Arguments& a, Json&) { driver.Type(a.Rest()); }},
    {"back", [](Driver& driver, Arguments&, Json&) { driver.Back(); }},
    {"pause", [](Driver& driver, Arguments&, Json&) { driver.SetPaused(true); }},
    {"resume", [](Driver& driver, Arguments&, Json&) { driver.SetPaused(false); }},
    {"clock", [](Driver& driver, Arguments& a, Json&) { driver.MoveClock(a.Number(-1e10, 1e10)); }},
    {"record", [](Driver&, Arguments&, Json& reply) { reply["value"] = RecordJson(); }},
    {"network", Network},
    {"cloud", CloudNode},
    {"setting", [](Driver&, Arguments& a, Json& reply) { reply["value"] = SettingJson(a.Rest()); }},
    {"sounds", [](Driver& driver, Arguments&, Json& reply) { reply["value"] = driver.Sounds(); }},
    {"shot", [](Driver& driver, Arguments& a, Json&) { driver.Shot(a.Rest()); }},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  // The order of insertion is kept, so these three lead the line and a handler's fields follow.
  // The values are placeholders until the command is done.
  Json reply = {{"ok", true}, {"scene", ""}, {"faults", 0}};
  try {
    Arguments arguments(line);
    // A blank line becomes the name "", which is answered as an unknown command.
    const std::string name = arguments.Empty() ? "" : arguments.Word();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriveError(fmt::format("unknown command \"{}\"", name));
    command->second(driver, arguments, reply);
  } catch (const std::exception& error) {
    reply["ok"] = false;
    reply["error"] = error.what();
  }
  reply["scene"] = Scene::Name();
  reply["faults"] = Log::FaultCount();
  if (driver.engine().HasQuit()) reply["quit"] = true;
  // No indent keeps the reply on one line. Bytes that are not UTF-8, as a bad argument quoted in
  // an error may hold, are replaced; by default dump would throw here, outside the try block.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace bingo::drive
