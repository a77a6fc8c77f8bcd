// How results from outside reach game code: on the main thread, on a later frame.
#pragma once

#include <functional>

namespace bingo::inline platform {

class MainThread {
 public:
  // From any thread. Runs at the start of the next frame, in the order posted, whatever the time scale.
  static void Post(std::function<void()> action);
  // The engine's own.
  static void RunPosted();
};

// Held while a request is under way outside the frame loop. The stepped clock of tests and of the driver
// waits until none is held, so that their runs do not depend on the speed of the machine.
class WorkInFlight {
 public:
  WorkInFlight();
  WorkInFlight(const WorkInFlight&);
  WorkInFlight& operator=(const WorkInFlight&) = default;
  ~WorkInFlight();

  static bool Any();
};

}  // namespace bingo::inline platform
