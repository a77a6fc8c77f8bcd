// The record's puzzles, stars and milestone chests.
#include <algorithm>
#include <array>

#include "core/record/player_profile.h"

namespace bingo::core {
namespace {

// Gives access to puzzle progress, stars and milestone chests, which rest on the city records and
// on starSetJson. A puzzle belongs to its city; the first request for one that is still empty
// fills it from this table of older fields, indexed by city id. Milestones and star ranges first
// pass through CountedStars, so they never work on stars that have not been counted.
constexpr std::array kLegacyPuzzles{&PlayerData::SavedPuzzle1, &PlayerData::SavedPuzzle2,
                                    &PlayerData::SavedPuzzle3, &PlayerData::SavedPuzzle4,
                                    &PlayerData::SavedPuzzle5, &PlayerData::SavedPuzzle6,
                                    &PlayerData::SavedPuzzle7};

}  // namespace

SavedPuzzleJson* PlayerProfile::GetSavedPuzzle(int cityId) {
  UsersCity* city = GetUsersCityByModelId(cityId);
  if (!city) return nullptr;
  SavedPuzzleJson& puzzle = city->GetSavedPuzzle();
  // Only an empty puzzle is filled, so progress already stored in the city is never overwritten by
  // the older field. Ids 0 to 6 have one: city 2 takes SavedPuzzle3.
  if (puzzle.puzzlesSaved.empty() && cityId >= 0 && cityId < std::ssize(kLegacyPuzzles)) {
    puzzle = this->*kLegacyPuzzles[cityId];
  }
  // Also a record saved under another piece count, so that every count reads the city's own.
  puzzle.CheckArraySizes(cityId);
  return &puzzle;
}

void PlayerProfile::AddPuzzlePiece(int cityId, int pieces) {
  if (cityId < 0 || pieces <= 0) return;
  // Pieces for a city that is not owned are dropped, as there is no puzzle to hold them.
  if (SavedPuzzleJson* puzzle = GetSavedPuzzle(cityId)) {
    puzzle->CheckArraySizes(cityId);
    puzzle->AddPieces(pieces);
  }
}

int PlayerProfile::GetCountOfCompletedPuzzles() {
  const auto completed = [this](const UsersCity& city) {
    // Goes by the star earned for the puzzle, not by counting its pieces.
    return starSetJson.WasStarEarned(city.GetModelId(), StarType::PUZZLE_PIECES);
  };
  return static_cast<int>(std::count_if(ownedCities.begin(), ownedCities.end(), completed) +
                          std::count_if(ownedSeasonalCities.begin(), ownedSeasonalCities.end(), completed));
}

int PlayerProfile::GetStarCount() { return StarCount = starSetJson.RetrieveUpdatedStarCount(); }

int PlayerProfile::GetRangeStarCount(int begin, int end) { return CountedStars().StarCountRange(begin, end); }

std::optional<StarSetJson::Chests> PlayerProfile::GetMilestoneSet(int setIndex) {
  // Comes before the bounds check, so that the index is compared with the milestones as they stand
  // after this update.
  CountedStars().SetMilestones();
  if (setIndex < 0 || setIndex >= starSetJson.collectedMilestones.size()) return std::nullopt;
  return starSetJson.CollectedChests(setIndex);
}

bool PlayerProfile::CollectMilestone(int setIndex, int milestoneIndex) {
  CountedStars().SetMilestones();
  return starSetJson.SetMilestoneCollected(setIndex, milestoneIndex);
}

StarSetJson& PlayerProfile::CountedStars() {
  // Counts only if that has not been done yet, and leaves StarCount alone; GetStarCount recounts
  // on every call.
  if (!starSetJson.IsCounted()) starSetJson.RetrieveUpdatedStarCount();
  return starSetJson;
}

}  // namespace bingo::core
