/*
 * Runs the static ad manager against sandbox advertising and follows an ad from loading through
 * showing to the credit it earns. Time is advanced by waiting, because loading and showing both
 * take time and the application is paused during a showing. Credits and the interstitial type are
 * kept between calls, so the tests reset or change them explicitly.
 */
#include "economy/ads/ad_manager.h"

#include "core/record/player_profile.h"
#include "platform/sandbox/sandbox_advertising.h"
#include "platform/services/app_config.h"
#include "support/engine_test.h"

namespace bingo::economy {
namespace {

using RewardType = AdManager::RewardType;

class AdTest : public testing::EngineTest {
 protected:
  AdTest() {
    Open();
    Provide<AppConfig>(std::make_shared<AppConfig>("{}", "{}"));
    Provide<Advertising>(std::make_shared<SandboxAdvertising>());
    core::PlayerProfile::Create("G_test");
  }
};

TEST_F(AdTest, NothingShowsBeforeItHasLoadedAndARewardedKindThenLoads) {
  EXPECT_FALSE(AdManager::ShowInterstitial());
  AdManager::ShowRewardedAd(RewardType::Coins);
  // The first request only logs and starts the load. A whole showing ends within 3.5 seconds in
  // the next test, so 4 seconds without a credit mean that nothing was shown.
  Wait(4);
  EXPECT_TRUE(log.Contains("Ad Type Coins has not loaded yet"));
  EXPECT_FALSE(AdManager::HasFreeCoinCredit() || AdManager::AdWatched());

  AdManager::ShowRewardedAd(RewardType::Coins);
  Wait(4);
  EXPECT_TRUE(AdManager::HasFreeCoinCredit());
}

TEST_F(AdTest, EachKindEarnsOnlyItsOwnCreditAndIsReloaded) {
  AdManager::InitAdmob();
  // A repeated initialisation must leave the course of the ads unchanged.
  AdManager::InitAdmob();
  // Spin comes twice, so its second turn works only if the kind was loaded again after the first.
  for (const RewardType kind : {RewardType::Gems, RewardType::Spin, RewardType::Coins, RewardType::Spin}) {
    Wait();
    AdManager::ShowRewardedAd(kind);
    Wait(2.5);
    EXPECT_TRUE(Application::IsPaused());
    Wait(1);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(AdManager::HasFreeSpinCredit(), kind == RewardType::Spin);
    EXPECT_EQ(AdManager::HasFreeCoinCredit(), kind == RewardType::Coins);
    // A credit lasts until it is reset. Without these calls the spin credit would still be there
    // in the round for coins.
    AdManager::ResetSpinCredit();
    AdManager::ResetCoinCredit();
  }
}

TEST_F(AdTest, AnEarlierInterstitialDoesNotCountAsThePlayAgainOne) {
  AdManager::InitAdmob();
  Wait();
  AdManager::SetInterType(AdManager::AdType::PLAY_BINGO);
  EXPECT_TRUE(AdManager::ShowInterstitial());
  // The one loaded interstitial has just been used, so an immediate second call is refused.
  EXPECT_FALSE(AdManager::ShowInterstitial());
  Wait(4);
  EXPECT_TRUE(AdManager::AdWatched());
  AdManager::SetInterType(AdManager::AdType::PLAY_AGAIN);
  // The answer depends on the type set now: the ad was watched as PLAY_BINGO, which does not count
  // for PLAY_AGAIN.
  EXPECT_FALSE(AdManager::AdWatched());
}

}  // namespace
}  // namespace bingo::economy
