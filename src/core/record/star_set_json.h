// The stars of every city, recounted from the current player's progress, and the milestone chests opened.
#pragma once

#include <array>
#include <map>

#include "core/common/game_const.h"
#include "core/record/record_array.h"

namespace bingo::core {

enum class StarType { NONE = -1, BINGOS, FOUR_CORNERS, SHADOW_CARDS, PUZZLE_PIECES, ALL_COLLECTED };

// `level` is a city model id throughout.
class StarSetJson {
 public:
  static constexpr int MAX_MILESTONE_PER_SET = 4;
  using Stars = std::array<bool, GameConst::MaxStarCountLevel>;  // by StarType
  using Chests = std::array<bool, MAX_MILESTONE_PER_SET>;

  // The only stored field: chest c of set s is flag 4s + c.
  RecordArray<bool> collectedMilestones;

  // Recounts every configured city and answers the total.
  int RetrieveUpdatedStarCount();
  bool WasStarEarned(int level, StarType starType) const;
  static int GetRequiredBingoCountFromLevel(int level);
  static int GetRequiredFourCornerCountFromLevel(int level);

  // These answer from the last recount.
  bool IsCounted() const { return !levelStarSetsDict.empty(); }
  const Stars* GetStarArrayForLevel(int id) const;
  // Regular cities with ids in [begin, end).
  int StarCountRange(int begin, int end) const;

  void SetMilestones();
  Chests CollectedChests(int setIndex) const;
  // Saves the record. True only the first time.
  bool SetMilestoneCollected(int setIndex, int milestoneIndex);

 private:
  void SetLevelStarSets();

  std::map<int, Stars> levelStarSetsDict;
};

}  // namespace bingo::core
