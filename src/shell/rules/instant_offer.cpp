/*
 * Picks the city for an instant game and works out its price from the player's stored choices and
 * the configuration.
 */
#include "shell/rules/instant_offer.h"

namespace bingo::shell {

std::optional<InstantOffer> InstantOffer::For(core::PlayerProfile& player, const core::GameConfig& config,
                                              bool inGame) {
  const core::UsersCity* city = inGame ? player.CurrentCityClicked() : nullptr;
  if (!city) city = player.GetLastUnlockedCity();
  if (!city) return std::nullopt;

  const int id = city->GetModelId();
  // With 2 cards at level 3 there are 6 tickets; at a base price of 10 in city 4, that is 10 * 6 *
  // (4 + 1) = 300 coins.
  const int tickets = player.GetNoOfCardBought() * player.GetCardLevel();
  const bool withCharm = player.GetPassivePowerUp() != core::PassivePowerupType::NONE;
  return InstantOffer{
      .cityModelId = id,
      .coins = core::SaturatingMultiply(config.TicketBasePrice * tickets, core::SaturatingAdd(id, 1)),
      .gems = config.instantGameCostInGems + (withCharm ? config.charmCostInGems : 0),
  };
}

}  // namespace bingo::shell
