// The player record written whole to its account's node.
#pragma once

#include <memory>
#include <string>

#include "platform/services/cloud_database.h"

namespace bingo::core {
class PlayerProfile;
}

namespace bingo::online {

// Each copy carries a mark of its own, so that one whose answer was lost is learned from the cloud: until
// then the queued writes whose values it carries are in doubt, and once it is seen to have landed they are
// settled, as they are when it is taken.
void UploadRecord(const std::shared_ptr<core::PlayerProfile>& record, const CloudPath& node);
// The record written whole at a logout, in place of its copy at `node`, but for the operator's grants there
// that it was not given: even one set while the game ran stays as the operator set it, for the next start to
// give. Nothing is written while the copy there cannot be read.
void UploadRecordLeavingGrants(const std::shared_ptr<const core::PlayerProfile>& record,
                               const CloudPath& node);
// The mark of a whole copy, as read from the cloud; empty for a copy without one.
std::string UploadMarkIn(const std::string& copy);

// The copy's member that holds its mark. The record itself has no such field: its copy on the device stays as
// it was.
inline constexpr char kUploadMarkKey[] = "uploadMark";

}  // namespace bingo::online
