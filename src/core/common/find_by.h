// The first element of a list with a given id.
#pragma once

#include <functional>

namespace bingo::core {

// FindBy(cities, &CityModel::Id, 3). Null when there is none.
template <class List, class Key, class Value>
auto* FindBy(List& list, Key key, const Value& value) {
  for (auto& element : list) {
    if (std::invoke(key, element) == value) return &element;
  }
  return static_cast<decltype(&*list.begin())>(nullptr);
}

}  // namespace bingo::core
