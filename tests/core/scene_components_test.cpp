// The host and the tuning component in a real scene.
#include "core/cast/character.h"
#include "core/components.h"
#include "core/config/game_config.h"
#include "core/tuning/game_settings.h"
#include "platform/engine/scene.h"
#include "support/engine_test.h"

namespace bingo::core {
namespace {

class SceneComponentsTest : public testing::EngineTest {
 protected:
  SceneComponentsTest() { RegisterComponents(registry); }
};

TEST_F(SceneComponentsTest, AHostFindsARegularModelOnly) {
  // The scene sets model id 2, which yields the name Ruby. Id 8 has no regular model, so the
  // lookup gives null and the name falls back to an empty string instead of staying Ruby.
  Open(R"(Item { property int characterModelId: 2; Script { type: "Character" } })");
  const Ref<Character> host = Scene::Find<Character>();
  EXPECT_EQ(host->GetName(), "Ruby");
  host->SetCharacterModelId(8);
  EXPECT_EQ(host->GetCharacterModel(), nullptr);
  EXPECT_EQ(host->GetName(), "");
}

TEST_F(SceneComponentsTest, TheTuningComponentIsReachableForAsLongAsItExists) {
  // The reward is set before the scene opens, so 77 can reach the component as it starts.
  GameConfig::Instance->BLACKOUT_BINGO_REWARD = 77;
  const Node root = Open(R"(Item { objectName: "Settings"; Script { type: "GameSettings" } })");
  EXPECT_EQ(GameSettings::instance->blackoutBingoRewardInXp, 77);
  root.Find("Settings").Destroy();
  // The instance is required to be empty only after this wait, not at the moment of Destroy.
  Wait();
  EXPECT_FALSE(GameSettings::instance);
}

}  // namespace
}  // namespace bingo::core
