// How many players and tickets the room holds, and how many of them it has announced so far.
#pragma once

#include <vector>

namespace bingo::room {

struct Population {
  // A few more simulated players than bingos, about a quarter to a half of them announced.
  static Population Draw(int availableBingos);

  void CountIn(int ticketCount);
  // Announces a few more simulated players; false when there are none to announce.
  bool AnnounceBatch();
  void AnnounceAll();

  std::vector<int> playerTicketsArray;  // The tickets announced for each simulated player.
  int totalPlayers = 0;
  int totalTickets = 0;
  int sentPlayers = 0;
  int sentTickets = 0;

 private:
  bool Announce(int players);
};

}  // namespace bingo::room
