// The program as a whole, its screen and its device.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/geometry.h"

namespace bingo::inline platform {

enum class PauseReason { Suspended, Advertisement };

class Application {
 public:
  // A decimal number, such as "1.0".
  static std::string Version();
  // Pauses first, so that what is saved on a pause is saved.
  static void Quit();
  // Only http and https addresses are opened.
  static void OpenUrl(std::string_view url);

  // Paused while any reason holds. Components hear of a change before this returns.
  static void SetPaused(PauseReason reason, bool paused);
  static bool IsPaused();
};

class Screen {
 public:
  // In canvas units.
  static Vec2 Size();
  // What cut-outs and system bands leave of the height.
  static float SafeHeight();
  // Height over width.
  static float Aspect() { return Size().y / Size().x; }
  static void KeepAwake();
};

class Device {
 public:
  static std::string Id();
  static std::string Name();
  static std::string Model();
  // Does nothing on a device that cannot.
  static void Vibrate(int milliseconds);
};

class Input {
 public:
  // The back key (Escape) went down since the last frame. Holding it counts once.
  static bool BackPressed();
};

}  // namespace bingo::inline platform
