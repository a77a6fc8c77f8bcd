/*
 * Draws the power-up button for the current, the next and the just-used power-up. The nodes are
 * looked up once, in the constructor, and the methods only change what those show. ShowCooling
 * hides the price and covers the face; the next ShowCurrent uncovers it and, if there is a
 * power-up, brings the price back.
 */
#include "round/powerups/powerup_button.h"

#include <fmt/format.h>

namespace bingo::round {
namespace {

using core::PowerupType;

// `look` is "Charged", "Uncharged", or nothing for the subject alone.
std::string PictureOf(std::string_view look, PowerupType kind) {
  // The enum's number is part of the picture's name: "Charged" with a kind of value 3 gives
  // "Items/Powerups/Charged3". Renumbering PowerupType would therefore mix up the pictures.
  if (kind == PowerupType::NONE) return fmt::format("Items/Powerups/{}Empty", look);
  return fmt::format("Items/Powerups/{}{}", look, static_cast<int>(kind));
}

}  // namespace

PowerupButton::PowerupButton(const Node& controls)
    : glowImage(controls.Find("EquipPowerup/PowerupButton/Glow")),
      face(controls.Find("EquipPowerup/PowerupButton")),
      powerupPriceHolder(controls.Find("PowerupPriceHolder")),
      NextPowerUpImage(controls.Find("NextPowerup/Image")) {}

void PowerupButton::ShowCurrent(PowerupType kind) const {
  const bool any = kind != PowerupType::NONE;
  face.Find("Cooling").SetActive(false);
  // Without a power-up both layers get the same "ChargedEmpty" picture, so the button looks the
  // same however far it is charged.
  face.Find("Uncharge").SetPicture(PictureOf(any ? "Uncharged" : "Charged", kind));
  face.Find("Charge").SetPicture(PictureOf("Charged", kind));
  face.Find("BuyPowerUpText").SetActive(!any);
  powerupPriceHolder.SetActive(any);
  // PriceOf is asked only for a real power-up, never for NONE.
  if (any) powerupPriceHolder.Find("Price").SetText(std::to_string(PriceOf(kind)));
}

void PowerupButton::ShowNext(PowerupType kind) const {
  NextPowerUpImage.SetPicture(PictureOf("Uncharged", kind));
  NextPowerUpImage.SetActive(kind != PowerupType::NONE);
}

void PowerupButton::ShowCooling(PowerupType used) const {
  powerupPriceHolder.SetActive(false);
  glowImage.SetAlpha(0);
  face.Find("Uncharge").SetPicture(PictureOf("Uncharged", PowerupType::NONE));
  // An empty look gives the bare subject, such as "Items/Powerups/3", over the empty face set
  // above.
  face.Find("Cooling/Subject").SetPicture(PictureOf("", used));
  face.Find("Cooling").SetActive(true);
  face.Trigger("use");
}

}  // namespace bingo::round
