/*
 * Holds the roster by name and keeps simulated players in a second list as well, so that the end
 * of a round can drop them while those registered as playing stay on as spectators without
 * tickets.
 */
#include "room/server/player_map.h"

namespace bingo::room {

void PlayerMap::put(Player player) {
  const auto joined = std::make_shared<Player>(std::move(player));
  pMap[joined->name] = joined;
  if (joined->bot) botList.push_back(joined);
}

std::shared_ptr<Player> PlayerMap::get(const std::string& name) const {
  const auto found = pMap.find(name);
  return found == pMap.end() ? nullptr : found->second;
}

void PlayerMap::readyToPlay(const std::shared_ptr<Player>& player) {
  playingUserList.push_back(player);
  // The tickets are counted once, at this moment, so they must be in the player's list before the
  // call.
  ticketCount += player->getTicketCount();
}

void PlayerMap::resetPlayers() {
  for (const auto& bot : botList) pMap.erase(bot->name);
  botList.clear();
  for (const auto& player : playingUserList) {
    player->spectator = true;
    player->ticketList.clear();
  }
  ticketCount = 0;
}

}  // namespace bingo::room
