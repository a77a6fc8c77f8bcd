/*
 * Passes the static Scene calls on to the running stage, and so throws where there is none.
 */
#include "platform/engine/scene.h"

#include "platform/qt/item_tree.h"
#include "platform/qt/stage.h"

namespace bingo::inline platform {
namespace {

// Searches depth first, a parent before its children, and returns the first match. A hidden item
// ends the search of its whole branch.
QQuickItem* FindActive(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = FindActive(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Only notes the name; the scene opens late in a frame, and a second request before then replaces
// the first.
void Scene::Load(std::string_view name) { Stage::Current().RequestScene(name); }
const std::string& Scene::Name() { return Stage::Current().sceneName(); }
Node Scene::Root() { return NodeLink::Wrap(Stage::Current().sceneRoot()); }
Node Scene::ServicesLayer() { return NodeLink::Wrap(Stage::Current().servicesLayer()); }

Node Scene::FindNode(std::string_view name) {
  return NodeLink::Wrap(FindActive(Stage::Current().window().canvas(), ToQt(name)));
}

Component* Scene::First(std::type_index type, bool (*matches)(const Component*), bool includeInactive) {
  return Stage::Current().components().First(type, matches, includeInactive);
}

}  // namespace bingo::inline platform
