#include "platform/net/rest_cloud_database.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"

namespace bingo::inline platform {
namespace {

using nlohmann::json;

constexpr double kSecondsToFinishWrites = 2;

std::string Escaped(const std::string& text) {
  return QByteArray::fromStdString(text).toPercentEncoding().toStdString();
}

// An answer that is not JSON must count as a failure: taken for "no node", it would let a new player
// overwrite a real one.
DataSnapshot SnapshotOf(const WebResponse& response) {
  if (!response.error.empty() || response.status != 200) return {.failed = true};
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, json::parse_event_t, json&) {
    tooDeep = tooDeep || depth > static_cast<int>(kDeepestCloudNode);
    return !tooDeep;
  };
  const json node = json::parse(response.body, keep, false);
  if (tooDeep || node.is_discarded()) return {.failed = true};
  return {.rawJson = node.is_null() ? std::string() : node.dump()};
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

void RestCloudDatabase::Write(const CloudPath& path, std::string json) {
  queue_.push_back({.path = path, .json = std::move(json)});
  SendQueued();
}

void RestCloudDatabase::SendQueued() {
  for (; !writing_ && !queue_.empty(); queue_.pop_front()) {
    queue_.front().done ? SendRead(queue_.front()) : SendWrite(queue_.front());
  }
}

void RestCloudDatabase::SendRead(const Operation& read) {
  web_.Send(RequestFor(read.path), [read](const WebResponse& response) {
    const DataSnapshot snapshot = SnapshotOf(response);
    if (snapshot.failed) {
      Log::Warning("Cloud read of {} failed: {}", read.path.front(),
                   response.error.empty() ? "the answer is not a node" : response.error);
    }
    MainThread::Post([done = read.done, snapshot] { done(snapshot); });
  });
}

void RestCloudDatabase::SendWrite(const Operation& write) {
  WebRequest request = RequestFor(write.path);
  request.method = write.json == "null" ? "DELETE" : "PUT";
  if (request.method == "PUT") request.body = write.json;
  writing_ = true;
  web_.Send(request, [this, key = write.path.back()](const WebResponse& response) {
    if (!response.error.empty()) Log::Warning("Cloud write of {} failed: {}", key, response.error);
    writing_ = false;
    SendQueued();
  });
}

WebRequest RestCloudDatabase::RequestFor(const CloudPath& path) const {
  std::string url = url_;
  for (const std::string& key : path) url += '/' + Escaped(key);
  url += ".json";
  if (!auth_.empty()) url += "?auth=" + Escaped(auth_);
  return {.url = url, .timeout = timeout_};
}

}  // namespace bingo::inline platform
