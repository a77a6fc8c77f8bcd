/*
 * Derives the stars of the configured cities from the profile's counters and the config's targets,
 * and keeps flags for opened milestone chests. RetrieveUpdatedStarCount rebuilds the star map; the
 * lookups and range counts read that map, so they are as old as the last recount. Chest flags are
 * separate: a recount leaves them alone, and SetMilestones has to size their list before a chest
 * can be marked.
 */
#include "core/record/star_set_json.h"

#include <algorithm>

#include "core/config/game_config.h"
#include "core/record/player_profile.h"

namespace bingo::core {
namespace {

constexpr int kMilestoneSets = 2;
// ALL_COLLECTED has the value 4, which is also the number of star kinds before it.
constexpr int kGoalStars = static_cast<int>(StarType::ALL_COLLECTED);

int CountOf(const StarSetJson::Stars& stars) {
  return static_cast<int>(std::count(stars.begin(), stars.end(), true));
}

int MilestoneFlag(int setIndex, int chest) {
  // Set 1, chest 2 is flag 1 * 4 + 2 = 6. Saturating keeps a huge index from wrapping round to a
  // valid flag.
  return SaturatingAdd(SaturatingMultiply(setIndex, StarSetJson::MAX_MILESTONE_PER_SET), chest);
}

}  // namespace

int StarSetJson::RetrieveUpdatedStarCount() {
  SetLevelStarSets();
  int total = 0;
  for (const auto& [id, stars] : levelStarSetsDict) total += CountOf(stars);
  return total;
}

void StarSetJson::SetLevelStarSets() {
  // Starting from an empty map drops cities that have left the config.
  levelStarSetsDict.clear();
  const auto count = [this](int id) {
    // In StarType order, so the last star sees the other four.
    Stars& stars = levelStarSetsDict[id];
    for (std::size_t kind = 0; kind < stars.size(); ++kind) {
      stars[kind] = WasStarEarned(id, static_cast<StarType>(kind));
    }
  };
  for (const CityModel& city : GameConfig::Instance->allCityModels) count(city.Id);
  for (const CityModel* city : GameConfig::Instance->GetSeasonalCityModelsFromAllSeasons()) count(city->Id);
}

bool StarSetJson::WasStarEarned(int level, StarType starType) const {
  PlayerProfile& player = *PlayerProfile::Instance;
  switch (starType) {
    case StarType::BINGOS:
      return player.GetLevelBingos(level) >= GetRequiredBingoCountFromLevel(level);
    case StarType::FOUR_CORNERS:
      return player.GetLevelFourCornerBingos(level) >= GetRequiredFourCornerCountFromLevel(level);
    case StarType::SHADOW_CARDS:
      return player.GetLevelShadowCardUnlocked(level) >= GameConst::SHADOW_CARD_PER_LEVEL;
    case StarType::PUZZLE_PIECES: {
      const SavedPuzzleJson* puzzle = player.GetSavedPuzzle(level);
      return puzzle && puzzle->GetPiecesFound() >= SavedPuzzleJson::GetPieceCountFromLevel(level);
    }
    case StarType::ALL_COLLECTED: {
      // Reads the map and not the profile: during a recount it sees the four stars just set,
      // otherwise those of the last recount.
      const Stars* stars = GetStarArrayForLevel(level);
      return stars && std::count(stars->begin(), stars->begin() + kGoalStars, true) == kGoalStars;
    }
    default:
      return false;
  }
}

int StarSetJson::GetRequiredBingoCountFromLevel(int level) {
  const CityModel* city = GameConfig::Instance->GetCityModel(level);
  return city ? city->GetMaxAmountOfTotalBingosToComplete() : 0;
}

int StarSetJson::GetRequiredFourCornerCountFromLevel(int level) {
  const CityModel* city = GameConfig::Instance->GetCityModel(level);
  return city ? city->GetMaxAmountOfFourCornerBingosToComplete() : 0;
}

const StarSetJson::Stars* StarSetJson::GetStarArrayForLevel(int id) const {
  const auto found = levelStarSetsDict.find(id);
  return found == levelStarSetsDict.end() ? nullptr : &found->second;
}

int StarSetJson::StarCountRange(int begin, int end) const {
  int total = 0;
  // With begin -5 and end 3 this visits ids 0, 1 and 2; ids without an entry add nothing.
  for (int id = std::max(begin, 0); id < std::min(end, GameConst::MAX_LEVELS); ++id) {
    if (const Stars* stars = GetStarArrayForLevel(id)) total += CountOf(*stars);
  }
  return total;
}

void StarSetJson::SetMilestones() {
  std::vector<bool> flags = collectedMilestones.values();
  // Eight flags result: a shorter list gains false ones, a longer one loses its tail.
  flags.resize(kMilestoneSets * MAX_MILESTONE_PER_SET);
  collectedMilestones = std::move(flags);
}

StarSetJson::Chests StarSetJson::CollectedChests(int setIndex) const {
  Chests chests{};
  for (int chest = 0; chest < MAX_MILESTONE_PER_SET; ++chest) {
    chests[chest] = collectedMilestones[MilestoneFlag(setIndex, chest)];
  }
  return chests;
}

bool StarSetJson::SetMilestoneCollected(int setIndex, int milestoneIndex) {
  const int flag = MilestoneFlag(setIndex, milestoneIndex);
  // Negative parts are tested apart because set 1 with chest -1 would give flag 3, a chest of set
  // 0. The size test also refuses chests while the list is still empty.
  if (setIndex < 0 || milestoneIndex < 0 || flag >= collectedMilestones.size()) return false;
  const bool wasCollected = collectedMilestones[flag];
  collectedMilestones.Set(flag, true);
  PlayerProfile::SaveUserToMemory();
  return !wasCollected;
}

}  // namespace bingo::core
