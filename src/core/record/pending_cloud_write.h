// A cloud write that finishes a change of the record, kept in the record until the cloud has taken it.
#pragma once

#include <string>
#include <vector>

namespace bingo::core {

struct PendingCloudWrite {
  // The keys from the root to the node.
  std::vector<std::string> path;
  // JSON text; "null" removes the node.
  std::string value;

  bool operator==(const PendingCloudWrite&) const = default;
};

}  // namespace bingo::core
