// The social network: login, graph requests, app requests, sharing and purchase logging.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service.h"

namespace bingo::inline platform {

struct SocialResult {
  std::string error = {};
  bool cancelled = false;
  // JSON. A login's holds the access token: keep it out of the log.
  std::string rawResult = {};
  // For a picture request: what Node::SetPicture takes.
  std::string picture = {};
};

// None when the network gave no reply at all.
using SocialReply = std::optional<SocialResult>;
using SocialCallback = std::function<void(const SocialReply&)>;

// A reply with no text is a failed reply.
inline bool Succeeded(const SocialReply& reply) {
  return reply && reply->error.empty() && !reply->cancelled && !reply->rawResult.empty();
}

struct AppRequest {
  std::string message;
  // With none, the dialog lets the player choose.
  std::optional<std::vector<std::string>> to;
  std::string data;
  std::string title;
};

struct SharedLink {
  std::string url;
  std::string title;
  std::string description;
  std::string photoUrl;
};

// Every callback runs on the main thread, on a later frame.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  // False until initialised. A login lasts across runs.
  virtual bool IsLoggedIn() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, SocialCallback done) = 0;
  virtual void LogOut() = 0;

  // A graph request with the GET method: "/me?fields=id,name".
  virtual void Get(std::string_view query, SocialCallback done) = 0;
  virtual void SendAppRequest(const AppRequest& request, SocialCallback done) = 0;
  virtual void ShareLink(const SharedLink& link) = 0;
  virtual void LogPurchase(float amount, std::string_view currency,
                           const std::map<std::string, std::string>& parameters) = 0;
};

inline SocialNetwork& Social() { return Service<SocialNetwork>(); }

// What every login of the game asks for.
inline std::vector<std::string> ReadPermissions() { return {"public_profile", "email", "user_friends"}; }

}  // namespace bingo::inline platform
