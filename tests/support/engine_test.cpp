/*
 * Wraps the given items in a scene with the usual imports and opens it, with silent audio provided
 * beforehand.
 */
#include "support/engine_test.h"

#include "platform/services/service.h"

namespace bingo::testing {

Node EngineTest::Open(std::string_view items, int width, int height) {
  Provide<AudioDevice>(audio);
  // Built once: a later Open changes the scene but not the size.
  if (!engine) engine = std::make_unique<Engine>(EngineOptions{width, height, true, "test-device"}, registry);
  engine->OpenSceneFromText(
      "Test", fmt::format("import QtQuick; import Bingo; import '../theme'; import '../widgets'\n"
                          "Item {{ {} }}",
                          items));
  return Scene::Root();
}

}  // namespace bingo::testing
