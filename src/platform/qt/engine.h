// The running engine: the window, the scene tree and the frame loop. One exists at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component_registry.h"

namespace bingo::inline platform {

class Stage;
class StopSignals;

struct EngineOptions {
  // In window pixels; 0 picks a phone shape that fits the desktop.
  int width = 0;
  int height = 0;
  // Offscreen, with frames only when Step asks for them.
  bool stepped = false;
  // Empty takes the machine's.
  std::string deviceId;
};

class Engine {
 public:
  Engine(const EngineOptions& options, ComponentRegistry registry);
  // Destroys every component. The owner then calls ResetRunState.
  ~Engine();

  // Runs frames by the real clock until the game quits.
  int Run();
  // Runs frames of 1/60 s for that much real time, and at least one; none once the game has quit.
  void Step(double seconds = 0);
  bool HasQuit() const;
  // From now on SIGINT, SIGTERM and SIGHUP quit the game as closing its window does: stepped, before the next
  // frame. Run does this itself.
  void QuitOnStopSignals();
  // Blocks until `fd` can be read (true), or a stop signal has quit the game (false).
  bool WaitToRead(int fd);
  // Replaces the scene at once with one given as QML text, as if it stood in qml/app/.
  void OpenSceneFromText(const std::string& name, const std::string& qml);

  // When set, Step hands each frame to this to run; for whoever draws and times them.
  std::function<void(const std::function<void()>& frame)> runFrame;

  Stage& stage() { return *stage_; }

 private:
  std::unique_ptr<Stage> stage_;
  // Goes before the stage that it quits.
  std::unique_ptr<StopSignals> stopSignals_;
};

}  // namespace bingo::inline platform
