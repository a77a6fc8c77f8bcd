/*
 * Keeps an interstitial and rewarded advertisements in stock by requesting a new one whenever one
 * closes. The outcome does not come back from the Show calls: the handlers write it into one
 * shared state, which the game queries and resets later. InitAdmob comes first, since it
 * initialises the network before making the first requests.
 */
#include "economy/ads/ad_manager.h"

#include <algorithm>
#include <map>

#include "core/record/player_profile.h"
#include "core/screen/banner.h"
#include "platform/engine/log.h"
#include "platform/services/app_config.h"

namespace bingo::economy {
namespace {

using RewardType = AdManager::RewardType;

// Shared by the requests, the handlers and the queries. Storing a new advertisement releases this
// state's hold on the one before.
struct AdState {
  std::shared_ptr<Ad> interstitial;
  std::map<RewardType, std::shared_ptr<Ad>> rewarded;
  AdManager::AdType interShowing = AdManager::AdType::NONE;
  // Set as soon as an interstitial opens, not when it closes.
  bool adWatched = false;
  // The credits are flags, not counters: two rewards before a reset leave one credit.
  bool freeCoinCredit = false;
  bool freeSpinCredit = false;
};

RunLocal<AdState> state;

// These names also complete the configuration keys in GetRewardAdId, so changing one changes which
// unit is looked up.
std::string_view KindName(RewardType type) {
  switch (type) {
    case RewardType::Coins:
      return "Coins";
    case RewardType::Gems:
      return "Gems";
    case RewardType::Spin:
      return "Spin";
    default:
      return "None";
  }
}

// A spin only leaves a credit to be asked for, while coins also raise an event for listeners.
void Credit(RewardType type) {
  Log::Info("{} ad reward redemed", KindName(type));
  if (type == RewardType::Spin) state->freeSpinCredit = true;
  if (type != RewardType::Coins) return;
  auto& player = *core::PlayerProfile::Instance;
  // Only the peak is brought up to the present balance; the reward itself is not added here.
  player.MaxCoins = std::max(player.MaxCoins, player.Coins);
  // Must come before the event: a listener that pays the credit also clears it, and setting it
  // afterwards would leave it to be paid again.
  state->freeCoinCredit = true;
  AdManager::CoinsEarned.Raise();
}

AdHandlers InterstitialHandlers() {
  AdHandlers handlers;
  handlers.loaded = [] { Log::Info("HandleInterstitialLoaded event received"); };
  handlers.failedToLoad = [](const std::string& message) {
    Log::Info("HandleInterstitialFailedToLoad event received with message: {}", message);
  };
  handlers.opening = [] {
    state->adWatched = true;
    Log::Info("HandleInterstitialOpened event received");
  };
  handlers.leavingApplication = [] { Log::Info("HandleInterstitialLeftApplication event received"); };
  handlers.closed = [] {
    Log::Info("HandleInterstitialClosed event received");
    // A shown interstitial is not used again; its successor starts loading as soon as it closes.
    AdManager::RequestInterstitial();
  };
  return handlers;
}

// `kind` is captured by value because the handlers run after this function has returned. It
// decides both the credit and which advertisement is loaded next.
AdHandlers RewardedHandlers(RewardType kind) {
  AdHandlers handlers;
  handlers.loaded = [] { Log::Info("HandleRewardedAdLoaded event received. Message"); };
  handlers.failedToLoad = [](const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: ");
    Log::Info("{}", message);
  };
  handlers.opening = [] { Log::Info("HandleRewardedAdOpening event received"); };
  // The amount and type reported by the network are only logged; the credit follows the kind that
  // was requested.
  handlers.earnedReward = [kind](double amount, const std::string& type) {
    Log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
    Credit(kind);
  };
  // Runs without a reward too: closing early gives no credit but still loads the next
  // advertisement.
  handlers.closed = [kind] {
    Log::Info("HandleRewardedAdClosed event received");
    AdManager::RequestRewardAd(kind);
  };
  return handlers;
}

}  // namespace

void AdManager::InitAdmob() {
  Service<Advertising>().Initialize(Service<AppConfig>().Text("ads.applicationId"));
  RequestInterstitial();
  for (const RewardType type : {RewardType::Gems, RewardType::Spin, RewardType::Coins}) RequestRewardAd(type);
}

AdRequest AdManager::CreateAdRequest() { return {Service<AppConfig>().Texts("ads.testDevices")}; }

void AdManager::RequestInterstitial() {
  const std::string unit = Service<AppConfig>().Text("ads.units.Interstitial");
  state->interstitial = Service<Advertising>().CreateInterstitial(unit, InterstitialHandlers());
  state->interstitial->Load(CreateAdRequest());
}

bool AdManager::ShowInterstitial() {
  // The pointer is null until the first request, so a call before InitAdmob returns false as well.
  if (!state->interstitial || !state->interstitial->IsLoaded()) {
    Log::Info("Interstitial is not ready yet");
    return false;
  }
  state->interstitial->Show();
  return true;
}

// An earlier interstitial must not pass for the one about to be shown.
void AdManager::SetInterType(AdType type) {
  state->interShowing = type;
  state->adWatched = false;
}

AdManager::AdType AdManager::InterShowing() { return state->interShowing; }
bool AdManager::AdWatched() { return state->adWatched; }
void AdManager::ResetAdWatched() { SetInterType(AdType::NONE); }

// The new advertisement takes the kind's place while it is still loading, so ShowRewardedAd has to
// check IsLoaded.
void AdManager::RequestRewardAd(RewardType rewardType) {
  auto ad = Service<Advertising>().CreateRewarded(GetRewardAdId(rewardType), RewardedHandlers(rewardType));
  ad->Load(CreateAdRequest());
  SaveTempRewardedAd(rewardType, std::move(ad));
}

void AdManager::ShowRewardedAd(RewardType rewardType) {
  // The local pointer keeps the advertisement alive during Show, even if a handler stores a
  // successor meanwhile.
  if (const auto ad = GetRewardedAdObject(rewardType); ad && ad->IsLoaded()) {
    Log::Info("Ad is showed");
    return ad->Show();
  }
  Log::Info("Ad Type {} has not loaded yet", KindName(rewardType));
  // Nothing is shown by this call; the caller has to ask again once the new advertisement has
  // loaded.
  RequestRewardAd(rewardType);
}

bool AdManager::HasRewardedAdBeenInstantiated(RewardType rewardType) {
  return GetRewardedAdObject(rewardType) != nullptr;
}

std::string AdManager::GetRewardAdId(RewardType rewardType) {
  // Avoids looking up a unit called "None".
  if (rewardType == RewardType::None) return {};
  return Service<AppConfig>().Text(fmt::format("ads.units.{}", KindName(rewardType)));
}

std::shared_ptr<Ad> AdManager::GetRewardedAdObject(RewardType rewardType) {
  // For a kind that was never requested, `[]` adds an empty entry and gives null, which the
  // callers test for.
  return state->rewarded[rewardType];
}

void AdManager::SaveTempRewardedAd(RewardType rewardType, std::shared_ptr<Ad> ad) {
  // None gets no slot, so an advertisement passed with it is dropped here.
  if (rewardType == RewardType::None) return;
  state->rewarded[rewardType] = std::move(ad);
  Log::Info("{} ad saved", KindName(rewardType));
}

bool AdManager::HasFreeCoinCredit() { return state->freeCoinCredit; }
void AdManager::ResetCoinCredit() { state->freeCoinCredit = false; }
bool AdManager::HasFreeSpinCredit() { return state->freeSpinCredit; }
void AdManager::ResetSpinCredit() { state->freeSpinCredit = false; }

bool AdManager::BannerShowing() { return static_cast<bool>(core::Banner::Current); }
// Height is asked only of a banner that exists; otherwise the height is 0.
float AdManager::BannerHeight() { return BannerShowing() ? core::Banner::Current->Height() : 0; }
void AdManager::DestroyBanner() { core::Banner::Destroy(); }

}  // namespace bingo::economy
