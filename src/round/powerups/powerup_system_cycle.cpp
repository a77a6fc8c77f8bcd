// One power-up's way through the bar: charged by daubs, paid for, used, and cooled down.
#include <fmt/format.h>

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "round/flow/game_controller.h"
#include "round/powerups/powerup_system.h"
#include "round/scene/game_message.h"

namespace bingo::round {
namespace {

using core::GameSettings;
using core::Menu;
using core::PlayerProfile;
using core::PowerupType;
using core::PriceOf;
using core::SoundManager;
using StoreTab = core::Enumerators::StoreTab;

// Only the "n/4 daubs" text counts by this; readiness comes from `charge`, which grows by
// PowerupFillRate. A rate of 0.25 fills both on the same daub.
constexpr int kDaubsToCharge = 4;
constexpr char powerupReadySFX[] = "Sounds/Effects/powerupReadySFX";

}  // namespace

void PowerupSystem::SetCharge(float fraction) {
  charge = std::clamp(fraction, 0.f, 1.f);
  button.ShowCharge(charge);
  slider.Find("sliderImage").SetFill(charge);
}

void PowerupSystem::SetDaubCount(int count) {
  // Capped for Super Charge, where a daub at 3 would otherwise show 5/4.
  daubCount = std::min(count, kDaubsToCharge);
  slider.Find("Text").SetText(fmt::format("{}/{} daubs", daubCount, kDaubsToCharge));
}

void PowerupSystem::OnStrikeResultSuccess() {
  // With nothing on the button, as during a cool-down, daubs add no charge. The test for a full
  // charge lets the ready sound and the glow start just once per power-up.
  if (CurrentPowerupType != PowerupType::NONE && charge < 1) {
    const int worth = CurrentPassivePowerupType == core::PassivePowerupType::SUPER_CHARGE ? 2 : 1;
    SetDaubCount(daubCount + worth);
    SetCharge(charge + GameSettings::instance->PowerupFillRate * static_cast<float>(worth));
    if (charge >= 1) {
      isPowerupAvailable = true;
      SoundManager::Instance->PlayOneShotClipAt(powerupReadySFX);
      StartRoutine(GlowPowerUpImage());
    }
  }
  // Outside the condition, so the charm hears of every good daub, even with a full or idle button.
  charm.OnGoodDaub();
}

Routine PowerupSystem::GlowPowerUpImage() {
  button.glowImage.SetAlpha(0);
  // The flag is read only here, so a pulse under way still runs out its 1.5 seconds after the
  // power-up is used.
  while (isPowerupAvailable) {
    button.glowImage.FadeTo(1, 0.5f);
    co_await Seconds(0.5);
    button.glowImage.FadeTo(0, 0.5f);
    co_await Seconds(1);
  }
}

void PowerupSystem::PowerupPressed() {
  if (CheckUsable()) Activate();
}

// Tells the player what is in the way.
bool PowerupSystem::CheckUsable() {
  // Must come first: CurrentPowerupType is NONE during a cool-down, and the next test would take
  // that for an empty queue and open the store.
  if (coolingDown()) return false;
  const PlayerProfile& profile = *PlayerProfile::Instance;
  if (CurrentPowerupType == PowerupType::NONE) {
    OfferMorePowerups();
  } else if (!isPowerupAvailable) {
    // After 3 of 4 daubs this is 1, and the message says "daub" in the singular.
    const int missing = kDaubsToCharge - daubCount;
    controller->gameMessage->Show(fmt::format("{} is not available, need {} more {}!",
                                              GetTitle(CurrentPowerupType), missing,
                                              missing == 1 ? "daub" : "daubs"));
  } else if (profile.PowerupCount[CurrentPowerupType] <= 0) {
    Log::Info("Power Up Count is less than 1 or 0.... Current Powerup Type = {}",
              static_cast<int>(CurrentPowerupType));
  } else if (profile.Gems < PriceOf(CurrentPowerupType)) {
    Log::Info("Current Gems is less than the Gems Price");
    Menu::Current()->OpenStore(static_cast<int>(StoreTab::Gems));
    controller->gameMessage->Show("Not enough gems to activate Powerup!");
  } else {
    return true;
  }
  return false;
}

void PowerupSystem::Activate() {
  const PowerupType kind = CurrentPowerupType;
  // Relies on CheckUsable having found both a copy and enough gems.
  PayForStockChange(kind, -1);
  SoundManager::Instance->PlayPowerupActiveSound();

  isPowerupAvailable = false;
  ActivePowerupType = kind;
  CurrentPowerupType = PowerupType::NONE;
  // Marks the front as used, so that a Rebuild during the cool-down keeps it in place.
  queue->SpendFront();
  button.ShowCooling(kind);
  // Only the daub text starts over. The charge stays full, since PowerupCooling runs it down to
  // time the cool-down; at zero it would end at once.
  SetDaubCount(0);
  StartRoutine(PowerupCooling());
  // Runs after the state has changed, so a good daub made by the effect finds nothing on the
  // button and adds no charge.
  ApplyEffect(kind);
}

// The count changes first, so that the save that takes the gems holds it too.
void PowerupSystem::PayForStockChange(PowerupType kind, int change) {
  // Both uses cost the same price: Activate passes -1 to use one, PowerupSelect +1 to buy one.
  // Gems and stock are not checked here; the callers do that first.
  PlayerProfile& profile = *PlayerProfile::Instance;
  profile.PowerupCount.Add(kind, change);
  Menu::Current()->UpdateGem(PriceOf(kind), false, profile.Gems);
  core::EventManager::TriggerUpdateIntArrayValueEvent(core::FBKeys::POWERUP_COUNT,
                                                      profile.PowerupCount.values());
}

Routine PowerupSystem::PowerupCooling() {
  // A rate of 0.25 takes four steps of half a second, about 2 seconds. The rate must be above zero
  // or the loop never ends.
  while (charge > 0) {
    SetCharge(charge - GameSettings::instance->PowerupCooldownRate);
    co_await Seconds(0.5);
  }
  // The order matters: the used front is dropped first, and UpdatePowerupButton puts the new one
  // on the button only once ActivePowerupType is NONE.
  queue->Advance();
  ActivePowerupType = PowerupType::NONE;
  UpdatePowerupButton();
  // Auto daub has no timer of its own; it lasts as long as its cool-down.
  if (playerAutoDaub) DisableAutoDaub();
}

void PowerupSystem::NextPowerUpPressed() {
  // NONE means nothing waits behind the front, so the store opens even while a last power-up is on
  // the button.
  if (NextPowerupType == PowerupType::NONE) return OfferMorePowerups();
  controller->gameMessage->Show(GetTitle(NextPowerupType) + " Powerup is next!");
}

void PowerupSystem::PressedGemCost() {
  if (CurrentPowerupType == PowerupType::NONE) return;
  controller->gameMessage->Show(fmt::format("It costs {} gem to use {} power-up", PriceOf(CurrentPowerupType),
                                            GetTitle(CurrentPowerupType)));
}

void PowerupSystem::OfferMorePowerups() {
  Menu::Current()->OpenStore(static_cast<int>(StoreTab::Items));
  controller->gameMessage->Show("You ran out of Powerups!");
}

}  // namespace bingo::round
