/*
 * Forwards the hub's save to PlayerProfile, keeping that include out of the header.
 */
#include "core/events/event_manager.h"

#include "core/record/player_profile.h"

namespace bingo::core {

void EventManager::SaveRecord() { PlayerProfile::SaveUserToMemory(); }

}  // namespace bingo::core
