/*
 * Keeps a queue of hidden copies for each template: Spawn takes from the front and Unspawn puts
 * back at the end. spawnedObjects records which template a copy in use came from, so that it
 * returns to the right queue.
 */
#include "economy/slots/vorn_object_pool.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace bingo::economy::Vorn {

Ref<VornObjectPool> VornObjectPool::instance() {
  if (const auto pool = Scene::Find<VornObjectPool>()) return pool;
  const Node holder = Scene::Root().Instantiate("economy/slots/ObjectPool");
  holder.KeepAcrossScenes();
  return holder.GetComponent<VornObjectPool>();
}

Node VornObjectPool::Copy(const std::string& prfab, bool active) {
  return node().Instantiate("economy/slots/Symbol", {{"picture", prfab}, {"visible", active}});
}

void VornObjectPool::CreatePool(const std::string& prfab, int size) {
  if (prfab.empty() || pooledObjects.contains(prfab)) return;
  auto& free = pooledObjects[prfab];
  while (std::ssize(free) < size) free.push_back(Copy(prfab, false));
}

Node VornObjectPool::Spawn(const std::string& prfab) {
  const auto pooled = pooledObjects.find(prfab);
  if (pooled == pooledObjects.end()) {
    Log::Info("SpawnInstantiate2:{}", prfab);
    // This copy is not recorded, so Unspawn will destroy it instead of keeping it.
    return Copy(prfab, true);
  }
  auto& free = pooled->second;
  // A free copy whose node has been destroyed tests false and must not be handed out.
  std::erase_if(free, [](const Node& copy) { return !copy; });
  if (free.empty()) {
    Log::Info("SpawnInstantiate:{}", prfab);
    free.push_back(Copy(prfab, false));
  }
  const Node object = free.front();
  free.pop_front();
  object.SetAnchoredPosition({});
  object.SetActive(true);
  spawnedObjects.emplace_back(object, prfab);
  return object;
}

void VornObjectPool::Unspawn(const Node& object) {
  const auto record = std::find_if(spawnedObjects.begin(), spawnedObjects.end(),
                                   [&](const auto& spawned) { return spawned.first == object; });
  if (record == spawnedObjects.end()) return object.Destroy();
  pooledObjects[record->second].push_back(object);
  // Erasing invalidates record, so the template's name is used first.
  spawnedObjects.erase(record);
  object.SetActive(false);
  // Back under the pool's own node, a free copy does not go down with the reel that showed it.
  object.SetParent(node());
}

}  // namespace bingo::economy::Vorn
