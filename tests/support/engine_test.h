// The fixture for components: a real engine, offscreen and stepped, with no game around it.
#pragma once

#include <memory>

#include "platform/audio/silent_audio.h"
#include "platform/engine/engine.h"
#include "platform/qt/engine.h"
#include "support/run_test.h"

namespace bingo::testing {

class EngineTest : public RunTest {
 protected:
  // Starts the engine, with what `registry` holds by then, on a scene made of these QML items:
  //   Open(R"(Item { objectName: "Box"; Script { type: "Probe" } })");
  // QtQuick, Bingo, the theme and the widgets are imported. Answers the scene's root.
  Node Open(std::string_view items = {}, int width = 750, int height = 1334);
  // Steps that much real time, and at least one frame.
  void Wait(double seconds = 0) { engine->Step(seconds); }

  ComponentRegistry registry;
  std::shared_ptr<SilentAudio> audio = std::make_shared<SilentAudio>();
  std::unique_ptr<Engine> engine;
};

}  // namespace bingo::testing
