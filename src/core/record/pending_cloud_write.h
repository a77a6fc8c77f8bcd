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
  // The mark of a whole copy of the record that carried this value and whose answer was lost: until the cloud
  // tells whether that copy landed, the write is neither sent nor settled. Empty when none is in doubt.
  std::string carriedBy;

  // The same write, whatever is known of its fate.
  bool operator==(const PendingCloudWrite& other) const { return path == other.path && value == other.value; }
};

}  // namespace bingo::core
