// Fills the game-over screen's statistics and its list of XP.
#pragma once

#include <string>

#include "platform/engine/node.h"
#include "round/gameover/xp_rules.h"

namespace bingo::round {

void ShowUserStats(const Node& panel, const RoundTally& tally);
void AddXpLine(const Node& list, const XpLine& line);
// The picture that stands for a kind of item; empty for the kinds that are never shown.
std::string ItemPicture(core::CollectedItemType kind);

}  // namespace bingo::round
