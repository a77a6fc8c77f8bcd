// The ways to the games whose prizes are drawn at the tap, for a player already on the map.
#pragma once

#include <string_view>

#include "bot/round_steps.h"
#include "platform/engine/scene.h"
#include "room/server/offline_server.h"
#include "round/flow/game_controller.h"

namespace bingo::testing {

// The casino's wheel, slot machine or scratch cards, by the casino's button for it.
inline void OpenCasinoGame(bot::Steps& steps, std::string_view button) {
  steps.Tap("MenuCanvas/Casino");
  steps.WaitForScene("Casino");
  steps.game->Wait(0.5);
  steps.Tap(button);
  steps.game->Wait(1);
}

// The slot machine of the waiting room, on the first city's ticket page. The room's own countdown is too
// short to offer the machine, so it is halted and the machine called.
inline void CallTheWaitingRoomSlot(bot::RoundSteps& steps) {
  steps.EnterCity();
  steps.WaitForTicketPage();
  Scene::Find<room::OfflineServer>()->StopAllRoutines();
  steps.Tap("ButtonContainer/Play");
  steps.game->Wait(1);
  steps.Tap("ButtonContainer/Play");
  round::GameController::MiniGameEvent.Raise(true, false);
}

}  // namespace bingo::testing
