/*
 * Builds each record from its defaults by setting its ids and returns it by value. Both kinds of
 * city also get the newly unlocked flag, while a shadow card gets its id alone.
 */
#include "core/record/game_factory.h"

namespace bingo::core {

UsersCity GameFactory::CreateNewCityForUser(int cityModelId) {
  UsersCity city;
  city.SetCityModelId(cityModelId);
  city.SetNewlyUnlockedFlag(true);
  return city;
}

UsersSeasonalCity GameFactory::CreateNewSeasonalCityForUser(int seasonId, int seasonalCityModelId) {
  UsersSeasonalCity city;
  city.SetSeasonId(seasonId);
  city.SetCityModelId(seasonalCityModelId);
  city.SetNewlyUnlockedFlag(true);
  return city;
}

UsersShadowCard GameFactory::CreateNewUserShadowCard(int cardModelId) {
  UsersShadowCard card;
  card.SetCardModelId(cardModelId);
  return card;
}

}  // namespace bingo::core
