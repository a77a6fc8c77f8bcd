// The current scene: loading another, and looking things up in it.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::inline platform {

class Scene {
 public:
  // Replaces the scene with qml/app/<name>.qml at the end of the frame.
  static void Load(std::string_view name);
  static const std::string& Name();
  // Raised when a load is about to replace the scene, while all of it still stands. A quit raises nothing:
  // it pauses first.
  static inline Event<> Leaving;

  // The scene's nameless root: instantiate under it, or find a path from it.
  static Node Root();
  // The first active node of that name, at any depth; an empty node when there is none.
  static Node FindNode(std::string_view name);
  // The persistent node "Services", above everything else, for the dialogs of outside services.
  static Node ServicesLayer();

  // The first component of that class or interface on an active node; null when there is none.
  template <class T>
  static Ref<T> Find() {
    return dynamic_cast<T*>(First(typeid(T), &Is<T>, false));
  }
  // The same, on inactive nodes too.
  template <class T>
  static Ref<T> FindAny() {
    return dynamic_cast<T*>(First(typeid(T), &Is<T>, true));
  }

 private:
  template <class T>
  static bool Is(const Component* component) {
    return dynamic_cast<const T*>(component) != nullptr;
  }
  static Component* First(std::type_index type, bool (*matches)(const Component*), bool includeInactive);
};

}  // namespace bingo::inline platform
