// A table of content from assets/, read once a run.
#pragma once

#include <map>
#include <string>

#include "core/data/json_view.h"
#include "platform/engine/run_state.h"

namespace bingo::core {

// T is anything JsonView::As reads, usually a record with `static Tip Read(const JsonView&)` or a list of
// them:
//   const auto& tips = BuiltInTable<std::vector<Tip>>("data/tips");
// The reference is good until the run ends. Throws DataError.
template <class T>
const T& BuiltInTable(const std::string& resourcePath) {
  static RunLocal<std::map<std::string, T>> tables;
  const auto found = tables->find(resourcePath);
  if (found != tables->end()) return found->second;
  return tables->emplace(resourcePath, JsonView::Load(resourcePath).As<T>()).first->second;
}

}  // namespace bingo::core
