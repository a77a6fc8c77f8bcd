#include "platform/sandbox/sandbox_social_network.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/main_thread.h"
#include "platform/engine/resources.h"
#include "platform/sandbox/service_dialog.h"
#include "platform/services/network_switch.h"
#include "platform/services/settings_store.h"

namespace bingo::inline platform {
namespace {

using nlohmann::json;

std::string PictureUrl(const std::string& accountId) { return "sandbox://pictures/" + accountId; }

void Reply(SocialCallback done, SocialResult result) {
  MainThread::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

SocialResult Unreachable() { return {.error = "The network cannot be reached"}; }
SocialResult Cancelled() { return {.cancelled = true, .rawResult = R"({"cancelled":true})"}; }

}  // namespace

SandboxSocialNetwork::SandboxSocialNetwork() {
  for (const json& account : json::parse(Resources::Text("data/sandbox/accounts").value())) {
    accounts_.push_back({account.at("id"), account.at("name"), account.at("picture")});
  }
}

std::string SandboxSocialNetwork::PictureAt(std::string_view url) const {
  for (const Account& account : accounts_) {
    if (url == PictureUrl(account.id)) return account.picture;
  }
  return {};
}

void SandboxSocialNetwork::Init(std::function<void()> done) {
  MainThread::Post(WhileAlive([this, done = std::move(done)] {
    initialized_ = true;
    done();
  }));
}

void SandboxSocialNetwork::ActivateApp() { Log::Info("Test social network: the app is active"); }

const SandboxSocialNetwork::Account* SandboxSocialNetwork::Session() const {
  const std::string id = Settings().GetString(kSessionKey);
  const auto found = std::find_if(accounts_.begin(), accounts_.end(),
                                  [&id](const Account& account) { return account.id == id; });
  return found == accounts_.end() ? nullptr : &*found;
}

void SandboxSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    SocialCallback done) {
  if (!NetworkSwitch::IsOn()) return Reply(done, Unreachable());
  std::vector<std::string> names, pictures;
  for (const Account& account : accounts_) {
    names.push_back(account.name);
    pictures.push_back(account.picture);
  }
  const auto answer = [this, permissions, done](bool confirmed, const Node& dialog) {
    if (!confirmed) return Reply(done, Cancelled());
    const Account& account = accounts_.at(dialog.Get<int>("chosen"));
    Settings().SetString(kSessionKey, account.id);
    const json reply{
        {"user_id", account.id}, {"access_token", "test-token-" + account.id}, {"permissions", permissions}};
    Reply(done, {.rawResult = reply.dump()});
  };
  ServiceDialog::Open("SocialLogin", {{"names", names}, {"pictures", pictures}}, WhileAlive(answer));
}

void SandboxSocialNetwork::LogOut() { Settings().DeleteKey(kSessionKey); }

void SandboxSocialNetwork::Get(std::string_view query, SocialCallback done) { Reply(done, Answer(query)); }

SocialResult SandboxSocialNetwork::Answer(std::string_view query) const {
  if (!NetworkSwitch::IsOn()) return Unreachable();
  const Account* me = Session();
  if (!me) return {.error = "Nobody is logged in"};

  const auto pictureOf = [](const Account& account) {
    return json{{"data", {{"url", PictureUrl(account.id)}}}};
  };
  const std::string_view path = query.substr(0, query.find('?'));
  if (path == "/me") return {.rawResult = json{{"id", me->id}, {"name", me->name}}.dump()};
  if (path == "/me/picture") return {.rawResult = pictureOf(*me).dump(), .picture = me->picture};
  if (path != "/me/friends") return {.error = "Unknown graph path"};

  json friends = json::array();
  for (const Account& other : accounts_) {
    if (&other != me)
      friends.push_back({{"id", other.id}, {"name", other.name}, {"picture", pictureOf(other)}});
  }
  return {.rawResult = json{{"data", friends}}.dump()};
}

void SandboxSocialNetwork::SendAppRequest(const AppRequest& request, SocialCallback done) {
  if (!NetworkSwitch::IsOn()) return Reply(done, Unreachable());
  std::vector<std::string> ids, names, pictures;
  for (const Account& account : accounts_) {
    const bool addressed = request.to ? std::count(request.to->begin(), request.to->end(), account.id) > 0
                                      : &account != Session();
    if (!addressed) continue;
    ids.push_back(account.id);
    names.push_back(account.name);
    pictures.push_back(account.picture);
  }
  ServiceDialog::Open(
      "SocialRequest",
      {{"title", request.title}, {"message", request.message}, {"names", names}, {"pictures", pictures}},
      [ids, done](bool confirmed, const Node&) {
        Reply(done, confirmed ? SocialResult{.rawResult = json{{"to", ids}}.dump()} : Cancelled());
      });
}

void SandboxSocialNetwork::ShareLink(const SharedLink& link) {
  ServiceDialog::Open("SocialShare",
                      {{"heading", link.title}, {"message", link.description}, {"link", link.url}},
                      [url = link.url](bool confirmed, const Node&) {
                        if (confirmed) Log::Info("Test social network: shared {}", url);
                      });
}

void SandboxSocialNetwork::LogPurchase(float amount, std::string_view currency,
                                       const std::map<std::string, std::string>& parameters) {
  Log::Info("Test social network: purchase of {} {} {}", amount, currency, parameters);
}

}  // namespace bingo::inline platform
