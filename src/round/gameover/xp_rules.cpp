/*
 * Works out a round's XP and the bar's movement from its arguments alone. XpBreakdown makes the
 * lines, TotalXp adds them up, ProgressTarget turns the sum into a bar position, and
 * CarriedProgress takes what lies beyond 100 into the next level. XP is counted in points and the
 * bar in percent; XpAt and Percent convert between them, each with the span of the level
 * concerned.
 */
#include "round/gameover/xp_rules.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "core/common/saturate.h"
#include "core/tuning/game_settings.h"

namespace bingo::round {
namespace {

using Kind = core::CollectedItemType;

// A stored percentage is a hair off the XP it stands for, which must cost neither a point nor a level.
double XpAt(float progress, int span) {
  // At a span of 300, a stored 33.333332 gives 99.999996 XP, which is taken as 100. A value 0.01
  // or more away from a whole number stays as it is.
  const double xp = static_cast<double>(progress) * span / 100;
  return std::abs(xp - std::round(xp)) < 0.01 ? std::round(xp) : xp;
}

// A span of 0, or the -1 of the top level, counts as 1, which avoids a division by zero and a
// negative percentage.
float Percent(double xp, int span) { return static_cast<float>(xp * 100 / std::max(span, 1)); }

}  // namespace

std::string XpLine::Label() const {
  // Spelled out because GetPascalCase splits words only at underscores, and FOURCORNER has none.
  if (kind == Kind::FOURCORNER_BINGOS) return fmt::format("{} Four Corners bingo !", count);
  return fmt::format("{} {}!", count, GetPascalCase(ToString(kind)));
}

int XpMultiplier(const RoundTally& tally) {
  // Two four-corner bingos with a shadow card give 2 + 2 = 4, and a round with neither gives 1.
  // The shadow entry is only tested, since it holds a slot + 1. DOUBLE_SHADOW_CARDS does not raise
  // the factor.
  return core::SaturatingAdd(tally[Kind::FOURCORNER_BINGOS], tally[Kind::SHADOW_CARDS] > 0 ? 2 : 1);
}

std::vector<XpLine> XpBreakdown(const RoundTally& tally, const core::GameSettings& settings, bool doubleXp) {
  const std::pair<Kind, int> rewards[] = {
      {Kind::DAUBS, settings.daubRewardInXp},
      {Kind::TREASURE_CHESTS, settings.treasureChestRewardInXp},
      {Kind::BONUS_SQUARES, settings.bonusSquareRewardInXp},
      {Kind::BINGOS, settings.bingoRewardInXp},
      {Kind::SHADOW_CARDS, settings.shadowCardRewardInXp},
      {Kind::FOURCORNER_BINGOS, settings.blackoutBingoRewardInXp},
      {Kind::PUZZLE_SQUARES, settings.puzzleSquareRewardInXp},
  };
  // Applied to each line, so the lines shown add up to the total: 10 daubs at 2 XP with a
  // multiplier of 2 and double XP show 80.
  const int factor = core::SaturatingMultiply(XpMultiplier(tally), doubleXp ? 2 : 1);
  std::vector<XpLine> lines;
  for (const auto& [kind, reward] : rewards) {
    const int count = kind == Kind::SHADOW_CARDS ? tally.ShadowCardsWon() : tally[kind];
    const int points = core::SaturatingMultiply(count, reward);
    if (points >= 1) lines.push_back({kind, count, core::SaturatingMultiply(points, factor)});
  }
  return lines;
}

int TotalXp(const std::vector<XpLine>& lines) {
  int total = 0;
  for (const XpLine& line : lines) core::AddTo(total, line.xp);
  return total;
}

// At 50 percent of a 200 XP level, 150 XP give 100 + 150 = 250 XP, a target of 125: one level up
// with 25 percent over.
float ProgressTarget(float progress, int xp, int span) { return Percent(XpAt(progress, span) + xp, span); }

float CarriedProgress(float remainingProgress, int span, int nextSpan) {
  // XpAt comes before the cut, or 49.999 XP would lose a point. Those 25 percent of 200 are 50 XP,
  // which is 12.5 percent of a next level of 400.
  return Percent(std::trunc(XpAt(remainingProgress, span)), nextSpan);
}

std::string GetPascalCase(std::string_view text) {
  std::string words;
  bool startsWord = true;
  // unsigned char, because toupper and tolower are undefined for negative values.
  for (const unsigned char letter : text) {
    words += static_cast<char>(letter == '_' ? ' '
                               : startsWord  ? std::toupper(letter)
                                             : std::tolower(letter));
    startsWord = letter == '_';
  }
  return words;
}

}  // namespace bingo::round
