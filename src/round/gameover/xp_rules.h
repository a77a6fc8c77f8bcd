// The XP that a round earns, line by line, and where it takes the level bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "round/gameover/round_tally.h"

namespace bingo::core {
class GameSettings;
}

namespace bingo::round {

struct XpLine {
  core::CollectedItemType kind{};
  int count = 0;
  int xp = 0;

  // "10 Daubs!"
  std::string Label() const;
};

// Each four-corner bingo adds one, and so does the first card's shadow card.
int XpMultiplier(const RoundTally& tally);
// The kinds that earned something, in the order shown.
std::vector<XpLine> XpBreakdown(const RoundTally& tally, const core::GameSettings& settings, bool doubleXp);
int TotalXp(const std::vector<XpLine>& lines);

// Progress is in percent of a level; `span` is the XP that the level takes. A target of 100 or more levels
// up.
float ProgressTarget(float progress, int xp, int span);
// What lay beyond 100 % of one level, in whole XP, as progress in the next.
float CarriedProgress(float remainingProgress, int span, int nextSpan);

// "BONUS_SQUARES" becomes "Bonus Squares".
std::string GetPascalCase(std::string_view text);

}  // namespace bingo::round
