/*
 * Reads star and puzzle progress from the current player's profile, with a plain zero result where
 * the profile has no record for the city.
 */
#include "progression/city/city_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/record/player_profile.h"

namespace bingo::progression {

using core::PlayerProfile;

int StarsEarnedIn(int cityId) {
  const auto* stars = PlayerProfile::Instance->starSetJson.GetStarArrayForLevel(cityId);
  // Counts the true flags: true, false, true gives 2.
  return stars ? static_cast<int>(std::count(stars->begin(), stars->end(), true)) : 0;
}

std::string PuzzleFraction(int cityId) {
  const core::SavedPuzzleJson* puzzle = PlayerProfile::Instance->GetSavedPuzzle(cityId);
  if (!puzzle) return "0/0";
  return fmt::format("{}/{}", puzzle->GetPiecesFound(),
                     core::SavedPuzzleJson::GetPieceCountFromLevel(cityId));
}

}  // namespace bingo::progression
