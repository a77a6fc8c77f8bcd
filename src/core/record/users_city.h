// The player's progress in one city.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/common/enumerators.h"
#include "core/record/saved_puzzle_json.h"

namespace bingo::core {

struct CityModel;

struct UsersShadowCard {
  int modelId = 0;
  int collectionCount = 0;

  void SetCardModelId(int id) { modelId = id; }
};

class UsersCity {
 public:
  int GetModelId() const { return cityModelId; }
  void SetCityModelId(int id) { cityModelId = id; }
  // The map has still to play its unlock animation.
  bool IsNewlyUnlocked() const { return newlyUnlocked; }
  void SetNewlyUnlockedFlag(bool flag) { newlyUnlocked = flag; }

  void IncrementBingoCount(Enumerators::bingoType kind, int amount);
  void SetBingoCount(Enumerators::bingoType kind, int amount);
  void IncrementTimesVisited() { AddTo(timesVisited, 1); }
  int GetAmountOfTimesVisited() const { return timesVisited; }
  int GetTotalBingosCount() const { return totalBingoCount; }
  int GetFourCornerBingoCount() const { return fourCornerBingoCount; }

  // As stored, perhaps without flags; PlayerProfile::GetSavedPuzzle answers it ready for use.
  SavedPuzzleJson& GetSavedPuzzle() { return SavedPuzzle; }
  const SavedPuzzleJson& GetSavedPuzzle() const { return SavedPuzzle; }
  void SetSavedPuzzle(SavedPuzzleJson puzzle) { SavedPuzzle = std::move(puzzle); }

  // Copies held of one card; adding to them; setting them.
  int ShadowCardCollectionCount(int cardId) const;
  void ShadowCardCollected(int cardId, int amount);
  void UpdateShadowCard(int cardId, int count);
  // Distinct cards.
  int GetAmountOfShadowCards() const { return static_cast<int>(usersShadowCards.size()); }

  // Null when the city is not configured.
  const CityModel* GetCityModel() const;
  std::string GetDifficulty() const;
  // "3/10".
  std::string GetBingosCompletedAsFraction() const;
  std::string GetShadowCardsCompletedAsAFraction() const;
  std::string GetFourCornerBingosCompletedAsFraction() const;
  // 0 to 100, to two decimal places.
  double GetPercentageOfCityCompleted() const;
  bool HasUnlockedPassivePowerup() const;

 private:
  friend struct StoredFields;

  int* Counter(Enumerators::bingoType kind);
  void EnsureShadowCard(int cardId);

  int cityModelId = 0;
  std::vector<UsersShadowCard> usersShadowCards;
  int timesVisited = 0;
  int fourCornerBingoCount = 0;
  int totalBingoCount = 0;
  int blackoutBingo = 0;
  bool newlyUnlocked = false;
  SavedPuzzleJson SavedPuzzle;
};

class UsersSeasonalCity : public UsersCity {
 public:
  int GetSeasonId() const { return SeasonId; }
  void SetSeasonId(int id) { SeasonId = id; }

 private:
  friend struct StoredFields;

  int SeasonId = 0;
};

// To two decimal places; a half goes to the even neighbour.
double RoundPercentage(double percentage);

}  // namespace bingo::core
