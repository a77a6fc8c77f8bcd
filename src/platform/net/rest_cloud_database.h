// The cloud database over the Firebase Realtime Database REST protocol.
#pragma once

#include <deque>

#include "platform/net/web_client.h"
#include "platform/services/cloud_database.h"

namespace bingo::inline platform {

// Writes go one at a time, and a read waits for the writes asked before it.
class RestCloudDatabase : public CloudDatabase {
 public:
  // `auth` may be empty. The time-out is each request's, in seconds.
  RestCloudDatabase(std::string url, std::string auth, double timeout);
  // Gives the writes still queued a moment to get out.
  ~RestCloudDatabase() override;

  DependencyStatus CheckDependencies() override;

 protected:
  void Read(const CloudPath& path, SnapshotCallback done) override;
  void Write(const CloudPath& path, std::string json) override;

 private:
  struct Operation {
    CloudPath path;
    std::string json;
    // Set for a read.
    SnapshotCallback done;
  };

  void SendQueued();
  void SendRead(const Operation& read);
  void SendWrite(const Operation& write);
  WebRequest RequestFor(const CloudPath& path) const;

  std::string url_;
  std::string auth_;
  double timeout_;
  std::deque<Operation> queue_;
  bool writing_ = false;
  WebClient web_;
};

}  // namespace bingo::inline platform
