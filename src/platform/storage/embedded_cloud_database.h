// The cloud database in a file on this machine.
#pragma once

#include <memory>

#include "platform/services/cloud_database.h"
#include "platform/storage/json_tree_file.h"

namespace bingo::inline platform {

// While the network is switched off it is out of reach, as a server would be.
class EmbeddedCloudDatabase : public CloudDatabase {
 public:
  explicit EmbeddedCloudDatabase(std::shared_ptr<JsonTreeFile> tree) : tree_(std::move(tree)) {}

  // An open file needs nothing more.
  DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }

 protected:
  void Read(const CloudPath& path, SnapshotCallback done) override;
  void Write(const CloudPath& path, std::string json, WriteCallback done) override;
  void WriteIf(const CloudPath& path, std::string json, std::vector<CloudExpectation> expected,
               ConditionalWriteCallback done) override;

 private:
  std::shared_ptr<JsonTreeFile> tree_;
};

}  // namespace bingo::inline platform
