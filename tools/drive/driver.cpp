/*
 * Runs the game by steps and turns requests by path into input at window points. An input first
 * checks that the game is running, finds its node through the screen reader, sends events through
 * the hand and then steps once, so that the next look sees the effect. A step may end in a quit,
 * and Finish then makes the last save and keeps its status for Close.
 */
#include "drive/driver.h"

#include "drive/hand.h"
#include "platform/audio/silent_audio.h"
#include "platform/engine/engine.h"
#include "platform/qt/stage.h"
#include "platform/services/service.h"

namespace bingo::drive {
namespace {

// The fixed seed, time and device name let separate runs start alike. A width of 0 replaces the
// height too.
app::Options WithDefaults(app::Options options) {
  options.driven = true;
  if (options.width == 0) std::tie(options.width, options.height) = std::pair(750, 1334);
  if (!options.seed) options.seed = 1;
  if (!options.now) options.now = DateTime::FromCivil({2027, 3, 1, 12});
  if (options.deviceId.empty()) options.deviceId = "driver";
  return options;
}

}  // namespace

Driver::Driver(app::Options options) : game_(WithDefaults(std::move(options))) {
  engine().QuitOnStopSignals();
  // Gives the game a first frame before anything is looked up.
  engine().Step();
}

Driver::~Driver() = default;

int Driver::Close() {
  if (!HasQuit()) Application::Quit();
  Finish();
  return *exitStatus_;
}

void Driver::Finish() {
  // The stored status doubles as the mark that the save was made, so the several paths that lead
  // here save once.
  if (!exitStatus_) exitStatus_ = app::Game::SaveOnQuit();
}

void Driver::RequireRunning() {
  if (HasQuit()) {
    // The game may have quit between two steps, as a test that calls it does.
    Finish();
    throw DriveError("the game has quit");
  }
}

bool Driver::WaitToRead(int fd) {
  if (engine().WaitToRead(fd)) return true;
  Finish();
  return false;
}

void Driver::Wait(double seconds) {
  RequireRunning();
  Step(seconds);
}

void Driver::Step(double seconds) {
  // An input may quit the game: then no frame follows it.
  engine().Step(seconds);
  if (HasQuit()) Finish();
}

// A whole path wins over endings, so ambiguity arises only between endings; the error names the
// first two matches.
SeenNode Driver::See(std::string_view path) {
  const auto nodes = FindVisible(engine(), path);
  if (nodes.empty()) throw DriveError(fmt::format("no visible node \"{}\"", path));
  if (nodes.size() > 1)
    throw DriveError(fmt::format("\"{}\" is ambiguous: {}, {}", path, nodes[0].path, nodes[1].path));
  return nodes.front();
}

bool Driver::CanTap(std::string_view path) {
  const auto nodes = FindVisible(engine(), path);
  return std::any_of(nodes.begin(), nodes.end(),
                     [&](const SeenNode& seen) { return WhyNotTappable(engine(), seen.node).empty(); });
}

void Driver::Tap(std::string_view path) {
  // Among namesakes, the only one that a finger could reach is the one meant.
  auto nodes = FindVisible(engine(), path);
  if (nodes.size() > 1)
    std::erase_if(nodes, [&](const SeenNode& seen) { return !WhyNotTappable(engine(), seen.node).empty(); });
  // One match is passed on even if it cannot be tapped, so that the error tells why. With none
  // left or several, See throws. Of two "Close" buttons, one of them covered, the other is tapped.
  Tap(nodes.size() == 1 ? nodes.front().node : See(path).node);
}

void Driver::Tap(const Node& node) {
  RequireRunning();
  // The test puts back any list it scrolls, so a refused tap leaves the screen as it was.
  if (const std::string why = WhyNotTappable(engine(), node); !why.empty()) {
    throw DriveError(fmt::format("{} is {}", node.Path(), why));
  }
  // Must come before WindowCentre, as scrolling moves the node.
  ScrollIntoView(engine(), node);
  TapAt(engine(), WindowCentre(node));
  Step(0);
}

void Driver::Drag(float dx, float dy, std::string_view path) {
  RequireRunning();
  DragFrom(engine(), WindowCentre(See(path).node), {dx, dy});
  Step(0);
}

void Driver::TurnWheel(int notches, std::string_view path) {
  RequireRunning();
  TurnWheelAt(engine(), WindowCentre(See(path).node), notches);
  Step(0);
}

void Driver::Type(std::string_view text) {
  RequireRunning();
  TypeText(engine(), text);
  Step(0);
}

void Driver::Back() {
  RequireRunning();
  PressBack(engine());
  Step(0);
}

void Driver::SetPaused(bool paused) {
  RequireRunning();
  Application::SetPaused(PauseReason::Suspended, paused);
  Step(0);
}

void Driver::MoveClock(double seconds) {
  const DateTime moved = Calendar::UtcNow().AddSeconds(seconds);
  // Checked before the clock is set, so a refused move changes nothing.
  if (moved.ticks < 0 || moved.Civil().year > 9999) throw DriveError("that leaves the calendar");
  Calendar::Set(moved);
}

std::vector<std::string> Driver::Sounds() {
  // Throws std::bad_cast if the game runs on another audio device.
  return dynamic_cast<SilentAudio&>(Service<AudioDevice>()).TakeStarted();
}

void Driver::Shot(const std::string& file) {
  // PNG is lossless, so the 80 affects size and speed, not the picture.
  if (!engine().stage().window().grabWindow().save(QString::fromStdString(file), "PNG", 80)) {
    throw DriveError("cannot write " + file);
  }
}

}  // namespace bingo::drive
