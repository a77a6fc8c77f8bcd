// The component classes that QML can name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace bingo::inline platform {

class ComponentRegistry {
 public:
  struct Entry {
    std::function<std::unique_ptr<Component>()> make;
    int priority = 0;
  };

  // Components wake in tree order, except that a higher priority goes first.
  template <class T>
  void Add(const std::string& name, int priority = 0) {
    entries_[name] = {[] { return std::unique_ptr<Component>(new T); }, priority};
  }

  const Entry* Find(const std::string& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
  }

 private:
  std::map<std::string, Entry> entries_;
};

}  // namespace bingo::inline platform
