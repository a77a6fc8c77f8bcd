// The player's chosen daub, as the cards, their tabs and the chart show it.
#pragma once

#include <string>

#include "core/record/player_profile.h"
#include "core/tuning/tuning.h"

namespace bingo::round {

inline const std::string& DaubPicture() { return core::Tuning::BuiltIn().SelectedDauber().Icon; }
inline Color DaubColor() { return core::PlayerProfile::Instance->GetDaubColor(); }

}  // namespace bingo::round
