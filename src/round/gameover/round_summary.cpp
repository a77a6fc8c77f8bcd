/*
 * Writes a round's results into the game-over screen's nodes. ShowUserStats fills five fixed rows
 * from the tally and then shows the panel, while AddXpLine adds a new row to the list on each
 * call. Both take their pictures from ItemPicture.
 */
#include "round/gameover/round_summary.h"

#include <fmt/core.h>

#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"

namespace bingo::round {

using Kind = core::CollectedItemType;

void ShowUserStats(const Node& panel, const RoundTally& tally) {
  const auto fill = [&](const char* name, const char* label, Kind kind, int number) {
    const Node row = panel.Find(name);
    row.Find("Icon").SetPicture(ItemPicture(kind));
    row.Find("Text").SetText(label);
    row.Find("TextNum").SetText(std::to_string(number));
  };
  // The node names do not always match what the rows show: "Blackout" holds four-corner bingos,
  // "Coins" bonus squares and "Gems" chests. The numbers are counts of items, not the coins or
  // gems paid for them.
  fill("Bingos", "Bingo", Kind::BINGOS, tally[Kind::BINGOS]);
  // The tally's own entry is a slot + 1, so a single card in slot 2 would read as 3 here;
  // ShadowCardsWon gives 1.
  fill("ShadowCard", "Shadow Card", Kind::SHADOW_CARDS, tally.ShadowCardsWon());
  fill("Blackout", "4 Corners Bingo", Kind::FOURCORNER_BINGOS, tally[Kind::FOURCORNER_BINGOS]);
  fill("Coins", "Bonus Square", Kind::BONUS_SQUARES, tally[Kind::BONUS_SQUARES]);
  fill("Gems", "Teasure Chest", Kind::TREASURE_CHESTS, tally[Kind::TREASURE_CHESTS]);
  panel.SetActive(true);
}

void AddXpLine(const Node& list, const XpLine& line) {
  const Node row = list.Instantiate("round/gameover/XpLine");
  row.Find("Image").SetPicture(ItemPicture(line.kind));
  // Only the daub's picture is tinted, in the player's colour; the other kinds keep the row's own.
  if (line.kind == Kind::DAUBS) row.Find("Image").SetColor(core::PlayerProfile::Instance->GetDaubColor());
  row.Find("Item").SetText(line.Label());
  row.Find("Points").SetText(fmt::format("{} xp", line.xp));
}

// A kind that XpBreakdown lists needs a case here, or its row gets an empty picture name. The
// dauber's picture follows the player's current selection.
std::string ItemPicture(Kind kind) {
  switch (kind) {
    case Kind::DAUBS:
      return core::GameSettings::instance->SelectedDauber().Icon;
    case Kind::TREASURE_CHESTS:
      return "Items/Squares/chest";
    case Kind::BONUS_SQUARES:
      return "Items/Squares/bonus";
    case Kind::BINGOS:
      return "Items/Icons/bingo";
    case Kind::SHADOW_CARDS:
      return "Items/Icons/collection";
    case Kind::FOURCORNER_BINGOS:
      return "Items/Icons/four_corners";
    case Kind::PUZZLE_SQUARES:
      return "Items/Squares/puzzle";
    default:
      return {};
  }
}

}  // namespace bingo::round
