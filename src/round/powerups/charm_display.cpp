/*
 * Presents the charm of the round through its holder, the overlays on the card and sounds. Show
 * stores the charm in `shown`, and PlayLoop and OnGoodDaub choose their effects by it, so both do
 * nothing before Show or after Hide. ShowGuitarFlowers does not look at it.
 */
#include "round/powerups/charm_display.h"

#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/log.h"

namespace bingo::round {
namespace {

using core::PassivePowerupType;
using core::SoundManager;

Vec2 HolderPosition(float aspect) {
  // The wide shape is tested first, so IsTabletShape decides only below 1.94: an aspect of 2.0
  // gets -170 whatever it would answer.
  if (aspect >= 1.94f) return {-170, 505};
  return core::IsTabletShape(aspect) ? Vec2{-250, 510} : Vec2{-190, 515};
}

void Play(const Node& overlay, std::string_view clip) {
  // Hide switches the overlays off, so an overlay is switched on again before its clip is
  // triggered.
  overlay.SetActive(true);
  overlay.Trigger(clip);
}

}  // namespace

CharmDisplay::CharmDisplay(const Node& passiveHolder, const Node& cardOverlays)
    : holder(passiveHolder), overlays(cardOverlays) {
  // Set once, from the screen's aspect at construction; Show does not move the holder again.
  holder.SetAnchoredPosition(HolderPosition(Screen::Aspect()));
}

void CharmDisplay::Show(PassivePowerupType passive) {
  shown = passive;
  // NONE hides the holder but, unlike Hide, leaves the card overlays as they are.
  holder.SetActive(passive != PassivePowerupType::NONE);
  if (passive == PassivePowerupType::NONE) return;
  holder.Find("Name").SetText(PassivePowerupName(passive));
  const Node picture = holder.Find("Charm");
  // The animation gets the charm as its enum number, so renumbering PassivePowerupType would
  // change which charm appears.
  picture.Set("charm", static_cast<int>(passive));

  if (passive == PassivePowerupType::HIGH_LIGHT) {
    Log::Info("Hello Inside Highlight Passive Power up");
    picture.Trigger("HighlightCircleController");
  } else if (passive == PassivePowerupType::DOUBLE_WINNING) {
    picture.Trigger("shine");
    Play(overlays.Find("SuperChargeTicketAnim"), "TicketSuperChargeAnim");
  }
}

void CharmDisplay::Hide() {
  shown = PassivePowerupType::NONE;
  holder.SetActive(false);
  for (const Node& overlay : overlays.Children()) overlay.SetActive(false);
}

// `shown` holds one charm, so at most one of these sounds plays. SUPER_CHARGE has no loop; its
// sound comes with a good daub.
void CharmDisplay::PlayLoop() const {
  if (shown == PassivePowerupType::DOUBLE_XP) SoundManager::Instance->PlayPurseCharmSFX();
  if (shown == PassivePowerupType::HIGH_LIGHT) SoundManager::Instance->PlayMartiniSFX();
  if (shown == PassivePowerupType::DOUBLE_WINNING) SoundManager::Instance->PlayCrownSFX();
}

// Only DOUBLE_XP and SUPER_CHARGE answer a daub, each on the holder's charm and over the card;
// SUPER_CHARGE adds a sound.
void CharmDisplay::OnGoodDaub() const {
  if (shown == PassivePowerupType::DOUBLE_XP) {
    holder.Find("Charm").Trigger("glow");
    Play(overlays.Find("PurseAnimation"), "PurseCardAnim");
  } else if (shown == PassivePowerupType::SUPER_CHARGE) {
    SoundManager::Instance->PlayDiceSFX();
    holder.Find("Charm").Trigger("DiceCircleAnim");
    Play(overlays.Find("DiceAnimation"), "DiceCardAnim");
  }
}

void CharmDisplay::ShowGuitarFlowers() const { overlays.Find("GuitarCardAnim").SetActive(true); }

}  // namespace bingo::round
