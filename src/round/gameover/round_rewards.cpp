/*
 * Joins the payout rules to the running game. RewardOf gathers the round's terms and prices an
 * item; the result is then credited either by PayReward at once, or by HoldReward with a later
 * CountReward to show it. Whether the gems fit is decided when they are credited, and the caller
 * carries that answer from HoldReward to CountReward.
 */
#include "round/gameover/round_rewards.h"

#include "core/common/game_const.h"
#include "core/common/saturate.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "platform/engine/random.h"
#include "platform/engine/scene.h"
#include "round/flow/game_controller.h"
#include "round/gameover/game_end_rewards.h"
#include "round/gameover/item_records.h"
#include "round/powerups/powerup_system.h"

namespace bingo::round {
namespace {

using core::PlayerProfile;

// Read afresh on each call, so the scene's PowerupSystem and GameController must still exist. A
// city without a model makes bingos pay 0, while four corners and bonus squares, which use only
// its id, still pay.
PayoutTerms TermsOfRound() {
  const core::GameConfig& config = *core::GameConfig::Instance;
  const int cityId = CurrentCityId();
  const core::CityModel* city = config.GetCityModel(cityId);
  const auto charm = Scene::FindAny<PowerupSystem>()->CurrentPassivePowerupType;
  return {.cityId = cityId,
          .basePayoutPerCard = city ? city->GetBasePayoutPerCard() : 0,
          .ticketBasePrice = config.TicketBasePrice,
          .ticketsInRoom = Scene::Find<GameController>()->ticketCounter,
          .doubleWinning = charm == core::PassivePowerupType::DOUBLE_WINNING};
}

// A purse at its limit turns the chest's gems away rather than hold more than it may.
bool GemsFit(int gems) {
  // All or nothing: were the limit 100, a purse of 95 would take 5 gems but refuse 6 entirely. The
  // saturating sum keeps a huge amount from wrapping to a negative number that would pass the
  // test.
  return core::SaturatingAdd(PlayerProfile::Instance->Gems, gems) <= core::GameConst::MAX_GEMS;
}

}  // namespace

Payout RewardOf(core::CollectedItemType kind, int amount) {
  return PayoutFor(kind, amount, GameEndRewards::Tally(), TermsOfRound());
}

bool PayReward(const Payout& payout) {
  const auto menu = core::Menu::Current();
  if (payout.coins > 0) menu->UpdateCoin(payout.coins, true, PlayerProfile::Instance->Coins);
  // Tested before the credit, since the test adds the payout to the current balance. A payout
  // without gems answers true as long as the purse itself is within the limit.
  const bool gemsFit = GemsFit(payout.gems);
  if (payout.gems > 0 && gemsFit) menu->UpdateGem(payout.gems, true, PlayerProfile::Instance->Gems);
  return gemsFit;
}

bool HoldReward(const Payout& payout) {
  const auto menu = core::Menu::Current();
  if (payout.coins > 0) menu->CreditCoinHeld(payout.coins);
  const bool gemsFit = GemsFit(payout.gems);
  if (payout.gems > 0 && gemsFit) menu->CreditGemHeld(payout.gems);
  return gemsFit;
}

// The fit is passed in and not tested again: the held gems are already credited, so a second test
// would count them twice.
void CountReward(const Payout& payout, bool gemsFit) {
  const auto menu = core::Menu::Current();
  if (payout.coins > 0) menu->CountHeldCoin(payout.coins);
  if (payout.gems > 0 && gemsFit) menu->CountHeldGem(payout.gems);
}

core::PowerupType GrantChestPowerups(int amount) {
  using core::PowerupType;
  // The upper end of the range is exclusive, so the + 1 lets BONUS_SQUARE be drawn. Values between
  // the two ends can be drawn as well, so a kind added there becomes a possible chest prize.
  const int kind = Random::Range(static_cast<int>(PowerupType::RANDOM_DAUB),
                                 static_cast<int>(PowerupType::BONUS_SQUARE) + 1);
  auto& counts = PlayerProfile::Instance->PowerupCount;
  counts.Add(kind, amount);
  core::EventManager::TriggerUpdateIntArrayValueEvent(core::FBKeys::POWERUP_COUNT, counts.values());
  return static_cast<PowerupType>(kind);
}

}  // namespace bingo::round
