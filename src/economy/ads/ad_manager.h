// The game's one way to the advertising network: it keeps an advertisement of each kind ready.
#pragma once

#include <memory>
#include <string>

#include "core/common/enumerators.h"
#include "platform/engine/event.h"
#include "platform/services/advertising.h"

namespace bingo::economy {

class AdManager {
 public:
  // Why an interstitial is shown.
  enum class AdType { NONE, PLAY_AGAIN, GO_TO_MAP, PLAY_BINGO };
  using RewardType = core::Enumerators::RewardType;

  static void InitAdmob();
  static AdRequest CreateAdRequest();

  // --- Interstitials ---
  static void RequestInterstitial();
  // False when none has loaded.
  static bool ShowInterstitial();
  static void SetInterType(AdType type);
  static AdType InterShowing();
  // An interstitial has opened since the last reset, which also forgets the reason.
  static bool AdWatched();
  static void ResetAdWatched();

  // --- Rewarded advertisements. Watching one sets a credit, which its consumer clears. ---
  static void RequestRewardAd(RewardType rewardType);
  // Starts a new load when none has loaded.
  static void ShowRewardedAd(RewardType rewardType);
  static bool HasRewardedAdBeenInstantiated(RewardType rewardType);
  static std::string GetRewardAdId(RewardType rewardType);
  // What a coins advertisement watched to its end earns.
  static constexpr int kCoinsReward = 1000;
  // A coins advertisement has been watched to its end. A listener that pays the credit clears it.
  static inline Event<> CoinsEarned;
  static bool HasFreeCoinCredit();
  static void ResetCoinCredit();
  static bool HasFreeSpinCredit();
  static void ResetSpinCredit();

  // --- The banner. Nothing requests one, so the slot stays empty. ---
  static bool BannerShowing();
  static float BannerHeight();
  static void DestroyBanner();

 private:
  static std::shared_ptr<Ad> GetRewardedAdObject(RewardType rewardType);
  static void SaveTempRewardedAd(RewardType rewardType, std::shared_ptr<Ad> ad);
};

}  // namespace bingo::economy
