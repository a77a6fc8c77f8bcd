/*
 * Drives the social helper through logins and picture requests with scripted replies, and checks
 * the events it raises, the stored settings and the log. The fixture puts its network in place
 * before it opens the item that holds the helper, and its listeners add each event to one list, so
 * the tests compare order as well as content.
 */
#include "online/social/fb_helper.h"

#include <gmock/gmock.h>

#include "core/record/player_profile.h"
#include "online/components.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/services/settings_store.h"
#include "support/engine_test.h"

namespace bingo::online {
namespace {

using ::testing::ElementsAre;

// Gives the next answers itself, where the sandbox would be well behaved.
class ScriptedNetwork : public SandboxSocialNetwork {
 public:
  // Answers before it returns, so the helper's callback runs inside the call that asked.
  void LogInWithReadPermissions(const std::vector<std::string>&, SocialCallback done) override {
    done(login);
  }
  void Get(std::string_view, SocialCallback done) override { done(graph); }

  // A reply left empty means that none came, which differs from a result with empty fields.
  SocialReply login;
  SocialReply graph;
};

class SocialWrapper : public testing::EngineTest, public Mortal {
 protected:
  SocialWrapper() {
    Provide<SocialNetwork>(network);
    RegisterComponents(registry);
    Open(R"(Item { Script { type: "FBHelper" } })");
    // Notes the first value and drops the rest, so one listener fits events with different
    // arguments.
    const auto note = [this](const char* event) {
      return [this, event](const auto& value, const auto&...) {
        heard.push_back(fmt::format("{} {}", event, value));
      };
    };
    FBHelper::FBInitEvent.Add(this, note("init"));
    FBHelper::FBLoginEvent.Add(this, note("login"));
    FBHelper::FBUserDetailsEvent.Add(this, note("details"));
    FBHelper::FBProfilePicEvent.Add(this, note("picture"));
  }

  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  std::vector<std::string> heard;
};

TEST_F(SocialWrapper, ALoginFetchesTheDetailsOnceAndKeepsItsTokenOutOfTheLog) {
  core::PlayerProfile::Create("G_1");
  network->login = {.cancelled = true, .rawResult = R"({"access_token":"s3cret"})"};
  FBHelper::Instance->FBLogin();
  // Only the flag changes: the raw result with the token stays for both logins that follow.
  network->login->cancelled = false;
  network->graph = {.rawResult = R"({"id":"7","name":"Bao"})"};
  FBHelper::Instance->FBLogin();
  FBHelper::Instance->FBLogin();
  Wait(0.5);

  EXPECT_THAT(heard, ElementsAre("login false", "details Bao", "login true"));
  EXPECT_EQ(core::PlayerProfile::Instance->UseId, "7");
  EXPECT_EQ(Settings().GetString("fb_user_id"), "7");
  EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(SocialWrapper, TheOwnPictureSetsTheStoredFlagUnlessNoReplyCame) {
  // The order matters: the missing reply comes second, so the 1 it expects is the one the picture
  // stored. An empty result then sets 0.
  const std::pair<SocialReply, int> steps[] = {
      {SocialResult{.rawResult = "{}", .picture = "Avatars/friend0"}, 1},
      {std::nullopt, 1},
      {SocialResult{}, 0}};
  for (const auto& [reply, flag] : steps) {
    network->graph = reply;
    FBHelper::Instance->GetProfilePic();
    // The default of -1 tells a flag never stored from a stored 0.
    EXPECT_EQ(Settings().GetInt("FacebookLogin", -1), flag);
  }
  EXPECT_THAT(heard, ElementsAre("picture Avatars/friend0", "init true", "init false", "init false"));
}

}  // namespace
}  // namespace bingo::online
