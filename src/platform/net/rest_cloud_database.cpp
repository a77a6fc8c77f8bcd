#include "platform/net/rest_cloud_database.h"

#include <QByteArray>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"

namespace bingo::inline platform {
namespace {

using nlohmann::json;

constexpr double kSecondsToFinishWrites = 2;
constexpr std::string_view kUnanswered = "the server has not answered since a request timed out";

// The answer to an if-match that no longer holds.
constexpr int kChangedSinceRead = 412;

// One node lies on the other's path, so that their order matters.
bool Nested(const CloudPath& a, const CloudPath& b) {
  return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())),
                    b.begin());
}

// A client's fault other than time: asked again, the server would answer the same.
WriteOutcome OutcomeOf(const WebResponse& response) {
  if (response.error.empty()) return WriteOutcome::Taken;
  const bool forGood =
      response.status >= 400 && response.status < 500 && response.status != 408 && response.status != 429;
  return forGood ? WriteOutcome::Refused : WriteOutcome::Failed;
}

std::string Escaped(const std::string& text) {
  return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

constexpr std::string_view kNoNode = "the answer is not a node";
constexpr std::string_view kNotWritten = "the answer does not hold the value written";
constexpr std::string_view kUnmoved = "the server answers 412 but shows no change to the node";

// The node's JSON text, empty for none; nothing for an answer that is no node, such as a portal's page.
std::optional<std::string> NodeIn(const std::string& body) {
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, json::parse_event_t, json&) {
    tooDeep = tooDeep || depth > static_cast<int>(kDeepestCloudNode);
    return !tooDeep;
  };
  const json node = json::parse(body, keep, false);
  if (tooDeep || node.is_discarded()) return std::nullopt;
  return node.is_null() ? std::string() : node.dump();
}

// An answer that is not JSON must count as a failure: taken for "no node", it would let a new player
// overwrite a real one.
DataSnapshot SnapshotOf(const WebResponse& response) {
  if (!response.error.empty() || response.status != 200) return {.failed = true};
  const std::optional<std::string> node = NodeIn(response.body);
  if (!node) return {.failed = true};
  return {.rawJson = *node};
}

// The protocol answers a write with the value written and a removal with null; any other answer, an error
// of a gateway's own in JSON among them, tells nothing of what the server did.
bool Taken(const WebResponse& response, const std::string& written) {
  if (!response.error.empty()) return false;
  const std::optional<std::string> node = NodeIn(response.body);
  return node && HoldsJson(*node, written);
}

std::string_view ReasonOf(const WebResponse& response, std::string_view otherwise) {
  return response.error.empty() ? otherwise : std::string_view(response.error);
}

}  // namespace

RestCloudDatabase::RestCloudDatabase(std::string url, std::string auth, double timeout)
    : url_(std::move(url)), auth_(std::move(auth)), timeout_(timeout) {
  while (url_.ends_with('/')) url_.pop_back();
}

RestCloudDatabase::~RestCloudDatabase() {
  std::erase_if(queue_, [](const Operation& operation) { return operation.done != nullptr; });
  WebClient::WaitUntil([this] { return !writing_; }, kSecondsToFinishWrites);
}

DependencyStatus RestCloudDatabase::CheckDependencies() {
  return url_.starts_with("http:") || WebClient::SupportsTls() ? DependencyStatus::Available
                                                               : DependencyStatus::UnavailableOther;
}

void RestCloudDatabase::Read(const CloudPath& path, SnapshotCallback done) {
  queue_.push_back({.path = path, .done = std::move(done)});
  SendQueued();
}

bool RestCloudDatabase::Touches(const Operation& operation, const CloudPath& path) {
  return Nested(operation.path, path) ||
         std::ranges::any_of(operation.expected, [&path](const CloudExpectation& expected) {
           return Nested(expected.path, path);
         });
}

void RestCloudDatabase::Write(const CloudPath& path, std::string json, WriteCallback done) {
  // Only when nothing asked since touches the node may a queued write to it take the new value: a read in
  // between must see the older one, and a write around it must not come to follow this one.
  const auto last = std::find_if(queue_.rbegin(), queue_.rend(),
                                 [&path](const Operation& queued) { return Touches(queued, path); });
  if (last != queue_.rend() && !last->done && !last->decided && last->path == path) {
    last->json = std::move(json);
    last->written.push_back(std::move(done));
    return;
  }
  Enqueue({.path = path, .json = std::move(json), .written = {std::move(done)}});
}

void RestCloudDatabase::WriteIf(const CloudPath& path, std::string json,
                                std::vector<CloudExpectation> expected, ConditionalWriteCallback done) {
  Enqueue(
      {.path = path, .json = std::move(json), .decided = std::move(done), .expected = std::move(expected)});
}

void RestCloudDatabase::Enqueue(Operation operation) {
  queue_.push_back(std::move(operation));
  SendQueued();
}

void RestCloudDatabase::SendQueued() {
  while (!queue_.empty()) {
    if (unanswered_ && inFlight_ > 0) {
      Fail(queue_.front(), kUnanswered);
    } else if (queue_.front().done ? writing_ : inFlight_ > 0) {
      return;
    } else {
      Send(queue_.front());
    }
    queue_.pop_front();
  }
}

void RestCloudDatabase::Send(const Operation& operation) {
  ++inFlight_;
  if (!operation.done) writing_ = true;
  if (operation.decided) return SendIf(std::make_shared<const Operation>(operation), 0, {}, false);
  const WebRequest request = operation.done ? RequestFor(operation.path) : WriteRequest(operation);
  web_.Send(request, [this, operation](const WebResponse& response) {
    Learn(response);
    if (!operation.done && Taken(response, operation.json)) {
      Report(operation, true);
    } else if (!operation.done) {
      Fail(operation, ReasonOf(response, kNotWritten));
    } else if (const DataSnapshot snapshot = SnapshotOf(response); snapshot.failed) {
      Fail(operation, ReasonOf(response, kNoNode));
    } else {
      MainThread::Post([done = operation.done, snapshot] { done(snapshot); });
    }
    Finished(operation, response);
  });
}

void RestCloudDatabase::SendIf(std::shared_ptr<const Operation> write, std::size_t next, std::string tag,
                               bool rechecking) {
  if (next == write->expected.size() && rechecking) return Decide(*write, WriteOutcome::Failed, {}, kUnmoved);
  if (next == write->expected.size()) {
    WebRequest request = WriteRequest(*write);
    // A server that offers no ETags, or ignores them, still has had the check just before.
    if (!tag.empty()) request.headers.emplace_back("if-match", std::move(tag));
    return web_.Send(request, [this, write](const WebResponse& response) {
      Learn(response);
      // A 412 proves only that the write was not applied, whatever it carries: a read tells whether the
      // node has moved on.
      if (response.status == kChangedSinceRead) return SendIf(write, 0, {}, true);
      const WriteOutcome outcome = OutcomeOf(response);
      if (outcome == WriteOutcome::Taken && !Taken(response, write->json)) {
        return Decide(*write, WriteOutcome::Failed, response, kNotWritten);
      }
      Decide(*write, outcome, response, response.error);
    });
  }
  const CloudExpectation& expectation = write->expected[next];
  WebRequest request = RequestFor(expectation.path);
  const bool tagged = expectation.path == write->path;
  if (tagged) request.headers.emplace_back("X-Firebase-ETag", "true");
  web_.Send(
      request, [this, write, next, tagged, rechecking, tag = std::move(tag)](const WebResponse& response) {
        Learn(response);
        const DataSnapshot snapshot = SnapshotOf(response);
        if (snapshot.failed) {
          const WriteOutcome outcome = response.error.empty() ? WriteOutcome::Failed : OutcomeOf(response);
          return Decide(*write, outcome, response, ReasonOf(response, kNoNode));
        }
        if (!Meets(snapshot.rawJson, write->expected[next])) {
          return Decide(*write, WriteOutcome::Moved, response, {});
        }
        SendIf(write, next + 1, tagged ? response.Header("etag") : tag, rechecking);
      });
}

void RestCloudDatabase::Decide(const Operation& write, WriteOutcome outcome, const WebResponse& response,
                               std::string_view reason) {
  if (outcome == WriteOutcome::Failed) {
    Fail(write, reason);
  } else {
    MainThread::Post([done = write.decided, outcome] { done(outcome); });
  }
  Finished(write, response);
}

void RestCloudDatabase::Finished(const Operation& operation, const WebResponse& response) {
  --inFlight_;
  if (!operation.done) writing_ = false;
  if (response.timedOut) {
    for (const Operation& queued : queue_) Fail(queued, kUnanswered);
    queue_.clear();
  }
  SendQueued();
}

void RestCloudDatabase::Learn(const WebResponse& response) {
  if (response.timedOut && !unanswered_) {
    Log::Warning("The cloud server did not answer within {} s: requests fail at once until it answers again",
                 timeout_);
    unanswered_ = true;
  } else if (response.status != 0 && unanswered_) {
    Log::Info("The cloud server answers again");
    unanswered_ = false;
  }
}

void RestCloudDatabase::Fail(const Operation& operation, std::string_view reason) {
  if (operation.decided) {
    Log::Warning("Cloud write of {} failed: {}", operation.path.back(), reason);
    MainThread::Post([done = operation.decided] { done(WriteOutcome::Failed); });
    return;
  }
  if (!operation.done) {
    Log::Warning("Cloud write of {} failed: {}", operation.path.back(), reason);
    return Report(operation, false);
  }
  Log::Warning("Cloud read of {} failed: {}", operation.path.front(), reason);
  MainThread::Post([done = operation.done] { done({.failed = true}); });
}

void RestCloudDatabase::Report(const Operation& write, bool taken) {
  for (const WriteCallback& done : write.written) MainThread::Post([done, taken] { done(taken); });
}

WebRequest RestCloudDatabase::WriteRequest(const Operation& write) const {
  WebRequest request = RequestFor(write.path);
  request.method = write.json == "null" ? "DELETE" : "PUT";
  if (request.method == "PUT") request.body = write.json;
  return request;
}

WebRequest RestCloudDatabase::RequestFor(const CloudPath& path) const {
  std::string url = url_;
  for (const std::string& key : path) url += '/' + Escaped(key);
  url += ".json";
  if (!auth_.empty()) url += "?auth=" + Escaped(auth_);
  return {.url = url, .timeout = timeout_};
}

}  // namespace bingo::inline platform
