// The end screen's three shadow cards, and the gems for one that is won for the first time.
#pragma once

#include <vector>

#include "platform/engine/node.h"

namespace bingo::round {

class LevelSetting;

// The slots of the cards that the round won for the first time. Clears the record's two marks of newly won
// cards and leaves the saving to the caller.
std::vector<int> TakeNewShadowCards();
// `panel` holds "Card0" to "Card2"; `won` are the new cards, whose gems it pays, or counts on the counter
// when they are `held` already. Saves the record.
void ShowShadowCards(const Node& panel, const LevelSetting& setting, const std::vector<int>& won, bool held);
// The new cards' gems without the panel, held back on the counter. Answers the cards.
std::vector<int> HoldNewShadowCards(const LevelSetting& setting);

}  // namespace bingo::round
