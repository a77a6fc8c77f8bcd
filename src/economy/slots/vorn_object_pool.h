// Recycles the symbol pictures, which change reels many times a second.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace bingo::economy::Vorn {

// A template is a symbol's picture.
class VornObjectPool : public Component {
 public:
  // The scene's pool; without one, a pool is made that lasts for the run.
  static Ref<VornObjectPool> instance();

  // Ignored for a template that is pooled already.
  void CreatePool(const std::string& prfab, int size);
  // Never fails: it makes a copy when none is free.
  Node Spawn(const std::string& prfab);
  // Destroys an object that the pool did not hand out.
  void Unspawn(const Node& object);

 private:
  Node Copy(const std::string& prfab, bool active);

  std::map<std::string, std::deque<Node>> pooledObjects;
  std::vector<std::pair<Node, std::string>> spawnedObjects;
};

}  // namespace bingo::economy::Vorn
