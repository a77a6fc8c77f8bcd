// The fixture for flows that involve accounts: a device to prepare, and the operator's view of the cloud.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "core/record/player_profile.h"
#include "flows/flow_test.h"
#include "platform/storage/json_tree_file.h"
#include "support/loopback_server.h"
#include "support/write_refusal.h"

namespace bingo::testing {

// The ways in which the cloud refuses writes for a while, over both databases.
enum class CloudRefusal { ServerError, SilentServer, ReadOnlyJournal };
inline constexpr CloudRefusal kCloudRefusals[] = {CloudRefusal::ServerError, CloudRefusal::SilentServer,
                                                  CloudRefusal::ReadOnlyJournal};
std::string NameOf(CloudRefusal refusal);
inline void PrintTo(CloudRefusal refusal, std::ostream* out) { *out << NameOf(refusal); }

class OnlineFlowTest : public FlowTest {
 protected:
  using json = nlohmann::json;

  static inline const std::string kGuest = "G_driver";
  // Two of the test accounts.
  static inline const std::string kHazel = "100001";
  static inline const std::string kBao = "100002";

  OnlineFlowTest();

  // The record of a player who is past the tutorial, with `changes` on top.
  static json Veteran(const std::string& id, const json& changes = json::object());
  // Quits, and makes a fresh device of that name the one to launch. A null record is a new install.
  void PrepareDevice(const std::string& name, const json& record, const std::string& loggedInAs = {});
  void SwitchToDevice(const std::string& name);
  void StartOnMap();
  void TapInSideMenu(const std::string& button);

  static core::PlayerProfile& Player() { return *core::PlayerProfile::Instance; }
  static json StoredRecord();
  // Of the cloud that the game uses.
  json CloudNode(const CloudPath& path);

  // Makes the cloud one that can refuse writes in that way: a server on loopback, which keeps numbers as the
  // hosted service does, or the shared file.
  void UseCloud(CloudRefusal refusal);
  // Launches with the cloud refusing the writes under the top node `tree` until LiftRefusal; a journal
  // refuses every write. A file whose journal refuses writes cannot be opened, so the journal refuses once
  // the game has opened the file, before its first write. Skips the test where the journal cannot refuse.
  void LaunchRefusing(const std::string& tree);
  void LiftRefusal();
  // What the cloud in use holds, for the operator's reads and writes.
  JsonTreeFile& Tree() { return server ? server->tree : cloud; }

  // Shared by all devices. It has no configuration nodes, and so no offers.
  JsonTreeFile cloud{data.path() + "/shared-cloud.db"};
  std::optional<LoopbackServer> server;

 private:
  CloudRefusal refusal_ = CloudRefusal::ReadOnlyJournal;
  std::optional<WriteRefusal> journal_;
};

}  // namespace bingo::testing
