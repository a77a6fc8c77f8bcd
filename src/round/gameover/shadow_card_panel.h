// The end screen's three shadow cards, and the gems for one that is won for the first time.
#pragma once

#include "platform/engine/node.h"

namespace bingo::round {

class LevelSetting;

// `panel` holds "Card0" to "Card2". Clears and saves the record's two marks of newly won cards.
void ShowShadowCards(const Node& panel, const LevelSetting& setting);
// The same gems without the panel; clears the marks and leaves the saving to the caller.
void PayNewShadowCards(const LevelSetting& setting);

}  // namespace bingo::round
