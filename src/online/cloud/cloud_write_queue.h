// The cloud writes that finish a payment, kept with the payment until the cloud takes them.
#pragma once

#include <string>

#include "core/record/player_data.h"
#include "platform/services/cloud_database.h"

namespace bingo::online {

// The writes wait in the player record, saved together with the balance that they finish, so that neither a
// refusal nor a kill loses one. They go out one at a time and in their order, each until the cloud takes it:
// at every start, after each payment and whenever the cloud answers again after a failure. Each sets a value
// or removes a node, so one that goes out twice does no harm.
class CloudWriteQueue {
 public:
  // Unless the last one queued for that node is the same. The caller saves the record, then calls Send.
  static void Add(core::PlayerData& record, CloudPath path, std::string json);
  static bool Holds(const core::PlayerData& record, const CloudPath& path);
  // What the current record holds, unless one of its writes is under way.
  static void Send();
};

}  // namespace bingo::online
