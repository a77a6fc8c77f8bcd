// A weak, copyable handle on a QML item.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/lifetime.h"

namespace bingo::inline platform {

class Component;
struct NodeLink;

// What a QML property can be set to from C++.
using Value =
    std::variant<bool, int, float, double, std::string, Color, std::vector<int>, std::vector<std::string>>;
using Properties = std::vector<std::pair<const char*, Value>>;

enum class Ease { Linear, Out, InOut, OutBack };

// An item's `objectName` is its name; items without one are layout and are seen through. A call on a dead or
// missing node does nothing and logs a fault. Positions are in canvas units with y up.
class Node {
 public:
  Node() = default;

  explicit operator bool() const;
  bool operator==(const Node& other) const;

  // --- The tree ---
  std::string Name() const;
  void SetName(std::string_view name) const;
  std::string Path() const;
  // "Topbar/Gems/Gems", inactive nodes included. TryFind is for children that may be absent.
  Node Find(std::string_view path) const;
  Node TryFind(std::string_view path) const;
  Node Parent() const;
  std::vector<Node> Children() const;
  // Keeps the item's own x, y and anchored position.
  void SetParent(const Node& parent) const;
  // Later siblings are drawn on top.
  void SetSiblingIndex(int index) const;
  void SetAsLastSibling() const;

  // Makes a child from a file under qml/ ("round/card/Ticket"), named after the file unless it names itself.
  // Its components have had Awake and OnEnable when this returns. It goes into this item's `childHost`, if
  // it has such a property.
  Node Instantiate(std::string_view qmlTemplate, const Properties& properties = {}) const;
  // At the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0) const;
  // Moves the node out of the scene, to a layer above it that loads leave alone.
  void KeepAcrossScenes() const;

  // --- Active: the item's `visible` ---
  void SetActive(bool active) const;
  bool ActiveSelf() const;
  bool ActiveInHierarchy() const;

  // --- Looks ---
  void SetText(std::string_view text) const;
  std::string Text() const;
  // A resource path; empty shows nothing.
  void SetPicture(std::string_view path) const;
  std::string Picture() const;
  // The `tint` of a picture, else the item's `color`.
  void SetColor(Color color) const;
  // Also ends a fade under way.
  void SetAlpha(float alpha) const;
  float Alpha() const;
  // The item's `fill`, from 0 to 1.
  void SetFill(float fill) const;
  float Fill() const;

  // --- Controls ---
  void SetInteractable(bool interactable) const;
  bool Interactable() const;
  // A toggle's `checked`. A change reaches the OnToggle listeners, as a tap does.
  void SetOn(bool on) const;
  bool IsOn() const;

  // --- Place ---
  void SetScale(float scale) const;
  float Scale() const;
  // Degrees, counter-clockwise.
  void SetRotation(float degrees) const;
  float Rotation() const;
  void SetSize(Vec2 size) const;
  Vec2 Size() const;
  // The displacement from where QML lays the item out; (0, 0) is home.
  void SetAnchoredPosition(Vec2 position) const;
  Vec2 AnchoredPosition() const;
  // The item's centre, measured from the centre of the canvas.
  void SetCanvasPosition(Vec2 position) const;
  Vec2 CanvasPosition() const;
  // For an item with `anchors.fill`: how far its lower left and upper right corners are from the parent's.
  void SetOffsets(Vec2 lowerLeft, Vec2 upperRight) const;

  // --- Tweens, in game time. A "To" replaces the tween of its kind; a "By" adds to whatever else moves. ---
  void FadeTo(float alpha, float seconds) const;
  void MoveTo(Vec2 anchoredPosition, float seconds, Ease ease = Ease::Out) const;
  void MoveBy(Vec2 distance, float seconds, Ease ease = Ease::Out) const;
  void ScaleTo(float scale, float seconds, Ease ease = Ease::Out) const;
  void ScaleBy(float amount, float seconds, Ease ease = Ease::Out) const;
  void StopTweens() const;

  // --- The item's Animator child ---
  // Plays the clip of that name from its start; triggers and states are both clips.
  void Trigger(std::string_view clip) const;
  // The clip played last, and whether it still runs.
  std::string CurrentClip() const;
  bool IsAnimating() const;
  void SetFlag(const char* flag, bool value) const;
  // Switching off stops the clip; switching on plays the animator's `initial` clip.
  void SetAnimatorEnabled(bool enabled) const;
  bool AnimatorEnabled() const;

  // --- Any other QML property or function. Get knows the types of Value. ---
  void Set(const char* property, const Value& value) const;
  template <class T>
  T Get(const char* property) const;
  // For untyped QML functions of up to three arguments.
  void Call(const char* function, const std::vector<Value>& arguments = {}) const;

  // --- Components, by class or by an interface they implement. Null when there is none. ---
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Components(Reach::Self));
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return First<T>(Components(Reach::Ancestors));
  }
  // Depth first, this node included, active nodes only.
  template <class T>
  Ref<T> GetComponentInChildren() const {
    return First<T>(Components(Reach::ActiveDescendants));
  }
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) const {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }

 private:
  friend struct NodeLink;
  enum class Reach { Self, Ancestors, ActiveDescendants };

  std::vector<Component*> Components(Reach reach) const;
  void Attach(std::unique_ptr<Component> component) const;

  template <class T, class List>
  static T* First(const List& components) {
    for (auto* component : components) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  std::shared_ptr<const NodeLink> link_;
};

}  // namespace bingo::inline platform
