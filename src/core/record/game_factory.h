// Makes new city and shadow-card records. Adding them to the player record is the caller's step.
#pragma once

#include "core/record/users_city.h"

namespace bingo::core {

struct GameFactory {
  // Cities start flagged as newly unlocked.
  static UsersCity CreateNewCityForUser(int cityModelId);
  static UsersSeasonalCity CreateNewSeasonalCityForUser(int seasonId, int seasonalCityModelId);
  static UsersShadowCard CreateNewUserShadowCard(int cardModelId);
};

}  // namespace bingo::core
