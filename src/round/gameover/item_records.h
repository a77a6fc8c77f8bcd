// Writes a round's bingos, shadow cards and puzzle pieces into the current city's record.
#pragma once

#include "round/gameover/round_tally.h"

namespace bingo::round {

// Records one kind and reports the achievement progress; it does not save. Answers PopupAmount.
int RecordItem(core::CollectedItemType kind, const RoundTally& tally);
// The amount for the kind's reward popup, 0 when it gets none.
int PopupAmount(core::CollectedItemType kind, const RoundTally& tally);

// The model id of a city's shadow card in slot 0 to 2.
int ShadowCardId(int cityId, int slot);
// The model id of the city being played.
int CurrentCityId();

}  // namespace bingo::round
