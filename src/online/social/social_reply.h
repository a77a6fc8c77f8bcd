// Reading the social network's replies, for everyone who asks it something.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/social_network.h"

namespace bingo::online {

inline constexpr char kDetailsQuery[] = "/me?fields=id,name";

struct SocialPerson {
  // Always fit to be a cloud key.
  std::string id;
  std::string name;
  std::string pictureUrl;
};

// None for a failed reply, and for one without a usable id.
std::optional<SocialPerson> PersonOf(const SocialReply& details);
// Entries without a usable id are left out.
std::vector<SocialPerson> FriendsOf(std::string_view friendListJson);

// "FB <operation> Error Response: ..." and its like. Says nothing of a reply that succeeded.
void LogFailure(std::string_view operation, const SocialReply& reply);
// The same for a login, whose text may hold the access token and is left out.
void LogLoginFailure(SocialReply reply);

}  // namespace bingo::online
