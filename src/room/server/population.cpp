/*
 * Makes up a crowd of simulated players and reveals it in steps. The draw fixes each one's tickets
 * at once, and sentPlayers then serves as the cursor into that list, so each announcement adds the
 * tickets of the next players in order.
 */
#include "room/server/population.h"

#include <numeric>

#include "platform/engine/random.h"

namespace bingo::room {

Population Population::Draw(int availableBingos) {
  Population room;
  room.totalPlayers = availableBingos + Random::Range(0, 4) + 1;
  room.playerTicketsArray.resize(room.totalPlayers);
  for (int& tickets : room.playerTicketsArray) {
    tickets = Random::Range(0, 4) == 3 ? 2 : 1;
    room.totalTickets += tickets;
  }
  const int quarter = room.totalPlayers / 4;
  // With 20 bingos and a random 2, there are 23 players and the quarter is 5, so 5 to 9 are
  // announced at once.
  room.Announce(quarter + Random::Range(0, quarter));
  return room;
}

void Population::CountIn(int ticketCount) {
  ++totalPlayers;
  ++sentPlayers;
  totalTickets += ticketCount;
  sentTickets += ticketCount;
}

bool Population::AnnounceBatch() {
  return sentPlayers < totalPlayers && Announce(1 + Random::Range(0, (totalPlayers - sentPlayers) / 4));
}

void Population::AnnounceAll() {
  sentPlayers = totalPlayers;
  sentTickets = totalTickets;
}

bool Population::Announce(int players) {
  // CountIn raises the player counts without lengthening playerTicketsArray, so the limit is the
  // array's size and not totalPlayers; past it the sum would read beyond the end.
  if (sentPlayers + players > static_cast<int>(playerTicketsArray.size())) return false;
  const auto first = playerTicketsArray.begin() + sentPlayers;
  sentTickets += std::accumulate(first, first + players, 0);
  sentPlayers += players;
  return true;
}

}  // namespace bingo::room
