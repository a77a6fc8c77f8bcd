/*
 * Scripts found in an item tree become components, each held by a Record that tracks its phase.
 * Adopt or Add creates them asleep; Sync wakes them and matches them to their items' visibility,
 * Start begins those that run, and Update visits those that have started. Doom holds back starts
 * in a tree about to go, and Destroy takes it out. `byItem_` and the indexes in `byType_` hold raw
 * pointers to what `records_` owns, so Destroy must clear them before it frees anything.
 */
#include "platform/qt/component_set.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scheduler.h"
#include "platform/qt/item_tree.h"
#include "platform/qt/items/script.h"

namespace bingo::inline platform {
namespace {

// A widget such as Pressable passes what is written inside it on to an inner item, its `childHost`.
QQuickItem* OwnerOfScriptsIn(QQuickItem* item) {
  QQuickItem* parent = item->parentItem();
  // Only the direct parent is asked, and without a `childHost` property the comparison fails, so
  // the item keeps its own scripts.
  return parent && parent->property("childHost").value<QQuickItem*>() == item ? parent : item;
}

void CollectScripts(QQuickItem* item, std::vector<std::pair<QQuickItem*, Script*>>& found) {
  for (QObject* child : item->children()) {
    auto* script = qobject_cast<Script*>(child);
    // Marking the script as attached lets a tree be adopted again after it has grown, without
    // making its earlier components twice.
    if (script && !std::exchange(script->attached, true)) found.emplace_back(OwnerOfScriptsIn(item), script);
  }
  for (QQuickItem* child : item->childItems()) CollectScripts(child, found);
}

}  // namespace

ComponentSet::ComponentSet(ComponentRegistry registry, Scheduler& scheduler)
    : registry_(std::move(registry)), scheduler_(scheduler) {}

void ComponentSet::Adopt(QQuickItem* root) {
  std::vector<std::pair<QQuickItem*, Script*>> scripts;
  CollectScripts(root, scripts);
  const auto entryOf = [this](const auto& script) {
    return registry_.Find(script.second->type.toStdString());
  };
  // Every script left after this has a registry entry, so the sort and the loop below dereference
  // it unchecked.
  std::erase_if(scripts, [&](const auto& script) {
    if (entryOf(script)) return false;
    Log::Fault("no component \"{}\" for {}", script.second->type.toStdString(), PathOf(script.first));
    return true;
  });
  // Higher priorities come first, and equal ones keep tree order, parents before children. The
  // records are added in this order, and so are woken, started and updated in it.
  std::stable_sort(scripts.begin(), scripts.end(),
                   [&](const auto& a, const auto& b) { return entryOf(a)->priority > entryOf(b)->priority; });
  for (const auto& script : scripts) {
    auto component = entryOf(script)->make();
    // Set directly, as there is no node to sync yet. A disabled script's component still wakes,
    // but gets no OnEnable.
    component->enabled_ = script.second->enabled;
    Add(script.first, std::move(component));
  }
}

void ComponentSet::Add(QQuickItem* item, std::unique_ptr<Component> component) {
  component->node_ = NodeLink::Wrap(item);
  byItem_[item].push_back(component.get());
  // The item is held twice: the QPointer turns null when QML deletes it, while `key` keeps the
  // address under which `byItem_` must be cleaned up.
  Record& record = *records_.emplace_back(new Record{std::move(component), item, item});
  // Only types that First has been asked for have an index. For the others, First gathers the
  // records when it is first asked.
  for (auto& [type, index] : byType_) {
    if (index.matches(record.component.get())) index.records.push_back(&record);
  }
}

void ComponentSet::Sync(const QQuickItem* root) {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = *records_[i];
    // A waking record is inside its own Awake, and Apply settles it once that returns. A nested
    // Sync must not enable it early.
    if (record.phase == Record::Phase::Waking || record.phase == Record::Phase::Destroyed) continue;
    const bool active = record.ItemIsActive();
    const Component& component = *record.component;
    // A component on a hidden item counts as settled while still asleep, so its Awake waits until
    // the item first shows. On a visible item `active` differs at first, so even a disabled
    // component is woken.
    const bool settled = active == record.active && component.running_ == (active && component.enabled_);
    if (!settled && IsWithin(record.item, root)) Apply(record);
  }
}

void ComponentSet::Apply(Record& record) {
  if (record.phase == Record::Phase::Asleep) {
    record.phase = Record::Phase::Waking;
    Contain("Awake", [&] { record.component->Awake(); });
    record.phase = Record::Phase::Awake;
  }
  // Read after Awake, which may have hidden the item or changed `enabled_`. Hiding the item stops
  // the component's scheduled work; merely disabling the component does not.
  record.active = record.ItemIsActive();
  if (!record.active) scheduler_.StopAll(*record.component);
  SetRunning(record, record.active && record.component->enabled_);
}

void ComponentSet::SetRunning(Record& record, bool running) {
  Component& component = *record.component;
  // The flag changes before the callback, so a nested Sync finds the component settled and does
  // not repeat the call.
  if (std::exchange(component.running_, running) == running) return;
  startsDue_ |= running;
  Contain(running ? "OnEnable" : "OnDisable",
          [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void ComponentSet::Start() {
  // Cleared before the pass, so that a component enabled by another's Start raises it again and
  // gets its own Start in a further pass.
  while (std::exchange(startsDue_, false)) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
      Record& record = *records_[i];
      if (record.phase != Record::Phase::Awake || !record.component->running_ || record.doomed) continue;
      record.phase = Record::Phase::Started;
      Contain("Start", [&] { record.component->Start(); });
    }
  }
}

void ComponentSet::Update() {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = *records_[i];
    if (record.phase == Record::Phase::Started && record.component->running_) {
      Contain("Update", [&] { record.component->Update(); });
    }
  }
}

void ComponentSet::NotifyPause(bool paused) {
  // The count is taken first, so components added by a handler are not told of this change.
  for (std::size_t i = 0, count = records_.size(); i < count; ++i) {
    Component& component = *records_[i]->component;
    if (component.running_) Contain("OnApplicationPause", [&] { component.OnApplicationPause(paused); });
  }
}

void ComponentSet::Doom(const QQuickItem* root) {
  for (const auto& record : records_) record->doomed |= IsWithin(record->item, root);
}

void ComponentSet::Destroy(const QQuickItem* root) {
  // All of them say their goodbyes while the others and their nodes are still there.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = *records_[i];
    if (record.item && !IsWithin(record.item, root)) continue;
    // The phase is set before the callbacks, so a Sync made from one of them cannot enable this
    // component again. One that never woke gets no OnDestroy.
    const bool woke = std::exchange(record.phase, Record::Phase::Destroyed) != Record::Phase::Asleep;
    SetRunning(record, false);
    if (woke) Contain("OnDestroy", [&] { record.component->OnDestroy(); });
  }

  const auto gone = [](const auto& record) { return record->phase == Record::Phase::Destroyed; };
  for (const auto& record : records_) {
    if (!gone(record)) continue;
    record->component->EndLife();
    scheduler_.Forget(*record->component);
    std::erase(byItem_[record->key], record->component.get());
    if (byItem_[record->key].empty()) byItem_.erase(record->key);
  }
  scheduler_.Sweep();
  // The test reads each record's phase, so the indexes are purged while the records still exist.
  for (auto& [type, index] : byType_) std::erase_if(index.records, gone);
  // Destructors run only once the list is whole again.
  const auto first = std::stable_partition(records_.begin(), records_.end(), std::not_fn(gone));
  const std::vector<std::unique_ptr<Record>> dead(std::make_move_iterator(first),
                                                  std::make_move_iterator(records_.end()));
  // Partitioning kept the survivors in order. This drops the emptied pointers at the tail, and
  // `dead` frees its records when the function returns.
  records_.erase(first, records_.end());
}

std::vector<Component*> ComponentSet::On(const QQuickItem* item) const {
  const auto found = byItem_.find(item);
  return found == byItem_.end() ? std::vector<Component*>() : found->second;
}

Component* ComponentSet::First(std::type_index type, Predicate matches, bool includeInactive) {
  // The first request for a type scans all records, and an empty result is kept too. From then on
  // Add and Destroy keep the index current.
  const auto [index, isNew] = byType_.try_emplace(type, Index{matches, {}});
  if (isNew) {
    for (const auto& record : records_) {
      if (matches(record->component.get())) index->second.records.push_back(record.get());
    }
  }
  for (const Record* record : index->second.records) {
    // `includeInactive` concerns the item's visibility; a disabled component on a visible item is
    // found either way.
    if (record->item && (includeInactive || record->ItemIsActive())) return record->component.get();
  }
  return nullptr;
}

}  // namespace bingo::inline platform
