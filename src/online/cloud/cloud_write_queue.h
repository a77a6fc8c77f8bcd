// The cloud writes that finish a payment, kept with the payment until the cloud takes them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/record/player_data.h"
#include "platform/services/cloud_database.h"

namespace bingo::core {
class PlayerProfile;
}

namespace bingo::online {

// The writes wait in the player record, saved together with the balance that they finish, so that neither a
// refusal nor a kill loses one. They go out one at a time and in their order: at every start, after each
// payment, at once when the cloud answers again after a failure, and, while some wait, again and again
// after a growing delay. Each goes out only while its nodes hold what it replaces, so that one sent again
// after its answer was lost undoes nothing newer: one whose node has moved on is settled. Each leaves the
// queue once the cloud has taken or settled it. One that the cloud refuses for good waits with the rest, and
// only the writes to the nodes that it writes or expects wait behind it; a failure ends the pass. A write
// that a whole copy of the record carried, whose answer was lost, is in doubt: before it is sent, a read of
// the copy's mark tells whether that copy landed, and so settled it.
class CloudWriteQueue {
 public:
  // Unless the last one queued for that node is the same. The caller saves the record, then calls Send.
  static void Add(core::PlayerData& record, CloudPath path, std::string json);
  static bool Holds(const core::PlayerData& record, const CloudPath& path);
  // What the current record holds, unless one of its writes is under way.
  static void Send();
  // Once a wait after a failure is over; the cloud client asks every frame.
  static void SendWhenDue();
  // Puts in doubt the record's writes below `node` whose values `json`, a whole copy of the record to be
  // written there under `mark`, carries. False when it carries none.
  static bool Carried(core::PlayerData& record, const CloudPath& node, const std::string& json,
                      const std::string& mark);
  // The cloud's copy at `node` is the one marked `markInCloud`: the writes in doubt that it carried are
  // settled, and the others are in doubt no more. False when none was in doubt.
  static bool Learned(core::PlayerData& record, const CloudPath& node, std::string_view markInCloud);

  // The waits after a pass that left writes waiting.
  static constexpr double kFirstRetrySeconds = 5;
  static constexpr double kLastRetrySeconds = 300;
};

}  // namespace bingo::online
