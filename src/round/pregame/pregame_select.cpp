#include "round/pregame/pregame_select.h"

#include "platform/engine/scene.h"
#include "room/server/offline_server.h"

namespace bingo::round {

void PregameSelect::BuyTicket() {
  TicketLevelSelectEvent.Raise(cardLevel);
  TicketRequestEvent.Raise(cardBought);
  Scene::Find<room::OfflineServer>()->SetPlayerReady();
}

void PregameSelect::ShowUserCount(int /*tickets*/, int /*players*/) {}

}  // namespace bingo::round
