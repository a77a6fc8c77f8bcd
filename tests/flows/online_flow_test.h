// The fixture for flows that involve accounts: a device to prepare, and the operator's view of the cloud.
#pragma once

#include <nlohmann/json.hpp>

#include "core/record/player_profile.h"
#include "flows/flow_test.h"
#include "platform/storage/json_tree_file.h"

namespace bingo::testing {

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
  json CloudNode(const CloudPath& path) const;

  // Shared by all devices. It has no configuration nodes, and so no offers.
  JsonTreeFile cloud{data.path() + "/shared-cloud.db"};
};

}  // namespace bingo::testing
