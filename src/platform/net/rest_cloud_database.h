// The cloud database over the Firebase Realtime Database REST protocol.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/net/web_client.h"
#include "platform/services/cloud_database.h"

namespace bingo::inline platform {

// Requests go in the order asked: writes one at a time, reads together between them. A queued write to a path
// takes the value of a later one. After a time-out, requests fail at once while one at a time goes out to
// learn whether the server answers again, so that no caller waits much longer than one time-out. A
// conditional write reads what it expects first, with the written node's ETag, and names that in its
// if-match, so that a server that offers them refuses it with 412 once the node has changed; a read after
// the 412 tells whether it has.
class RestCloudDatabase : public CloudDatabase {
 public:
  // `auth` may be empty. The time-out is each request's, in seconds.
  RestCloudDatabase(std::string url, std::string auth, double timeout);
  // Gives the writes still queued a moment to get out.
  ~RestCloudDatabase() override;

  DependencyStatus CheckDependencies() override;

 protected:
  void Read(const CloudPath& path, SnapshotCallback done) override;
  void Write(const CloudPath& path, std::string json, WriteCallback done) override;
  void WriteIf(const CloudPath& path, std::string json, std::vector<CloudExpectation> expected,
               ConditionalWriteCallback done) override;

 private:
  struct Operation {
    CloudPath path;
    std::string json;
    // Set for a read.
    SnapshotCallback done;
    // A write's callers: one whose write a later one to its path replaced hears how that one went.
    std::vector<WriteCallback> written;
    // Set for a conditional write.
    ConditionalWriteCallback decided;
    std::vector<CloudExpectation> expected;
  };

  // What a conditional write reads matters as much as what it writes.
  static bool Touches(const Operation& operation, const CloudPath& path);
  void Enqueue(Operation operation);
  void SendQueued();
  void Send(const Operation& operation);
  // Checks the expectations from `next` on, then writes with the ETag found for the written node; after a
  // 412, `rechecking`, only checks them again.
  void SendIf(std::shared_ptr<const Operation> write, std::size_t next, std::string tag, bool rechecking);
  // `reason` is what a failure logs.
  void Decide(const Operation& write, WriteOutcome outcome, const WebResponse& response,
              std::string_view reason);
  void Finished(const Operation& operation, const WebResponse& response);
  // Whether the server answered or stayed silent.
  void Learn(const WebResponse& response);
  static void Fail(const Operation& operation, std::string_view reason);
  static void Report(const Operation& write, bool taken);
  WebRequest RequestFor(const CloudPath& path) const;
  WebRequest WriteRequest(const Operation& write) const;

  std::string url_;
  std::string auth_;
  double timeout_;
  std::deque<Operation> queue_;
  int inFlight_ = 0;
  bool writing_ = false;
  bool unanswered_ = false;
  WebClient web_;
};

}  // namespace bingo::inline platform
