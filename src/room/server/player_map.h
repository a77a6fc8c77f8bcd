// The room's roster.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "room/server/player.h"

namespace bingo::room {

class PlayerMap {
 public:
  using Players = std::vector<std::shared_ptr<Player>>;

  // Replaces whoever had that name.
  void put(Player player);
  // Null for a name that is not in the room.
  std::shared_ptr<Player> get(const std::string& name) const;
  int size() const { return static_cast<int>(pMap.size()); }

  void readyToPlay(const std::shared_ptr<Player>& player);
  // Ends a round: the simulated players leave and those who played become spectators.
  void resetPlayers();

  Players botList;
  Players pendingPlayers;  // Bought while the room was closed.
  int ticketCount = 0;     // In play, counting what was announced for each simulated player.

 private:
  std::map<std::string, std::shared_ptr<Player>> pMap;
  Players playingUserList;
};

}  // namespace bingo::room
