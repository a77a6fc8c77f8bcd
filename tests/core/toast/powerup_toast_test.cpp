/*
 * Shows messages through a toast made from its prefab and checks the banner's visibility, its text
 * and the sound it starts. The fixture brings up the sound manager and the JSON reader before the
 * toast, then drops the starts recorded so far. The tests can thus count the toast's own sound
 * alone.
 */
#include "core/toast/powerup_toast.h"

#include <gmock/gmock.h>

#include "core/common/game_stats.h"
#include "core/components.h"
#include "core/config/game_config.h"
#include "core/config/json_reader.h"
#include "support/engine_test.h"

namespace bingo::core {
namespace {

class ToastTest : public testing::EngineTest {
 protected:
  ToastTest() {
    RegisterComponents(registry);
    const Node root = Open(R"(Item { Script { type: "SoundManager" } } Script { type: "JsonReader" })");
    Scene::Find<JsonReader>()->Init();
    banner = root.Instantiate("core/PowerupToast").Find("Image");
    toast = Scene::Find<PowerupToast>();
    Wait();
    audio->TakeStarted();
  }

  Node banner;
  Ref<PowerupToast> toast;
};

TEST_F(ToastTest, ASecondMessageJoinsTheRunningToastAndTheNextStartsItsOwn) {
  // The second round proves that a finished toast leaves nothing behind: the next message shows
  // the banner and plays the sound again.
  for (int round = 0; round < 2; ++round) {
    toast->ShowCommonMessageToast("first");
    Wait(1);
    toast->ShowCommonMessageToast("second");
    Wait(1);
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_EQ(banner.Find("Text").Text(), "second");
    // The banner is still up 2 seconds after the first message and must be gone at 3.2. The second
    // message changes the text without a second sound.
    Wait(1.2);
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_THAT(audio->TakeStarted(), ::testing::ElementsAre("Sounds/Effects/toastSound"));
  }
}

TEST_F(ToastTest, ACharmsTextNamesItsCitysTargetExceptInAnInstantGame) {
  GameStats::InstantGame = true;
  toast->ShowPowerupToastAnimation("with {0} bingo.", 1);
  // In an instant game the call returns without raising the banner, so the same call can be tried
  // again below.
  EXPECT_FALSE(banner.ActiveSelf());

  GameStats::InstantGame = false;
  toast->ShowPowerupToastAnimation("with {0} bingo.", 1);
  const int target = GameConfig::Instance->GetCityModel(1)->GetMaxAmountOfTotalBingosToComplete();
  EXPECT_EQ(banner.Find("Text").Text(), fmt::format("with {} bingo.", target));
}

}  // namespace
}  // namespace bingo::core
