/*
 * Reads people out of the network's JSON and logs the replies that failed. PersonOf and FriendsOf
 * both go through PersonIn, which fetches its fields by path with TextAt and turns away anyone
 * without a usable id. Parsing is done without exceptions, so malformed text has to be caught by
 * the checks that follow it.
 */
#include "online/social/social_reply.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/services/cloud_database.h"

namespace bingo::online {
namespace {

using nlohmann::json;

std::string TextAt(const json& entry, const char* pointer) {
  const json::json_pointer path(pointer);
  // Checked first because at() throws for a path that does not exist. A missing name or picture
  // becomes empty text instead.
  if (!entry.is_object() || !entry.contains(path)) return {};
  const json& value = entry.at(path);
  // An id sent as the number 12345 becomes the text "12345".
  if (value.is_number_integer()) return value.dump();
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::optional<SocialPerson> PersonIn(const json& entry) {
  SocialPerson person{TextAt(entry, "/id"), TextAt(entry, "/name"), TextAt(entry, "/picture/data/url")};
  if (IsValidCloudKey(person.id)) return person;
  Log::Warning("The social network named someone without a usable id");
  return std::nullopt;
}

}  // namespace

std::optional<SocialPerson> PersonOf(const SocialReply& details) {
  if (!Succeeded(details)) return std::nullopt;
  return PersonIn(json::parse(details->rawResult, nullptr, false));
}

std::vector<SocialPerson> FriendsOf(std::string_view friendListJson) {
  std::vector<SocialPerson> friends;
  const json list = json::parse(friendListJson, nullptr, false);
  // contains() is false for anything but an object, which covers malformed text. The key must
  // exist before list["data"] is read, as a const json cannot add it.
  if (!list.contains("data") || !list["data"].is_array()) return friends;
  for (const json& entry : list["data"]) {
    if (auto person = PersonIn(entry)) friends.push_back(std::move(*person));
  }
  return friends;
}

void LogFailure(std::string_view operation, const SocialReply& reply) {
  if (!reply) {
    Log::Warning("FB {} Null Response", operation);
  } else if (!reply->error.empty()) {
    Log::Warning("FB {} Error Response: {}", operation, reply->error);
  } else if (reply->cancelled) {
    Log::Warning("FB {} Cancelled Response:\n{}", operation, reply->rawResult);
  } else if (reply->rawResult.empty()) {
    Log::Info("Other Response: ");
  }
}

void LogLoginFailure(SocialReply reply) {
  if (Succeeded(reply)) return;
  // LogFailure prints rawResult for a cancelled reply, so the text is emptied before the call.
  if (reply) reply->rawResult.clear();
  LogFailure("Login", reply);
}

}  // namespace bingo::online
