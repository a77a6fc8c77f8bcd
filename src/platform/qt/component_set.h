// Owns the components and takes them through their life cycle.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/component_registry.h"

namespace bingo::inline platform {

class Scheduler;

class ComponentSet {
 public:
  using Predicate = bool (*)(const Component*);

  ComponentSet(ComponentRegistry registry, Scheduler& scheduler);

  // Makes the components that the Scripts of a new tree name. None wakes yet.
  void Adopt(QQuickItem* root);
  void Add(QQuickItem* item, std::unique_ptr<Component> component);

  // Wakes, enables and disables the components within `root` to match their items.
  void Sync(const QQuickItem* root);
  void Start();
  void Update();
  void NotifyPause(bool paused);
  // These will be destroyed at the end of the frame, so they do not start.
  void Doom(const QQuickItem* root);
  // Those within `root`, and any whose item QML has already deleted.
  void Destroy(const QQuickItem* root);

  std::vector<Component*> On(const QQuickItem* item) const;
  Component* First(std::type_index type, Predicate matches, bool includeInactive);

 private:
  struct Record {
    std::unique_ptr<Component> component;
    QPointer<QQuickItem> item;
    const QQuickItem* key = nullptr;
    enum class Phase { Asleep, Waking, Awake, Started, Destroyed } phase = Phase::Asleep;
    bool active = false;
    bool doomed = false;

    bool ItemIsActive() const { return item && item->isVisible(); }
  };
  struct Index {
    Predicate matches;
    std::vector<Record*> records;
  };

  void Apply(Record& record);
  void SetRunning(Record& record, bool running);

  ComponentRegistry registry_;
  Scheduler& scheduler_;
  // Walked by index: callbacks may add to it, but only Destroy, at the end of a frame, removes.
  std::vector<std::unique_ptr<Record>> records_;
  std::unordered_map<const QQuickItem*, std::vector<Component*>> byItem_;
  std::unordered_map<std::type_index, Index> byType_;
  bool startsDue_ = false;
};

}  // namespace bingo::inline platform
