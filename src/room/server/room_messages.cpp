/*
 * Hands room messages to the scene's client by a direct call, so the handler has run by the time
 * the call returns. One form lets exceptions through, and the other turns them into a logged fault
 * and a false result. The ticket record is built here too, in the shape the client reads.
 */
#include "room/server/room_messages.h"

#include <exception>

#include "platform/engine/scene.h"
#include "room/client/appwarp.h"

namespace bingo::room {

void Deliver(std::string_view type, const ParamValues& values) {
  Scene::FindAny<Appwarp>()->onMsg(type, values);
}

bool TryDeliver(std::string_view type, const ParamValues& values, std::string_view complaint) {
  try {
    Deliver(type, values);
    return true;
  } catch (const std::exception& error) {
    // Without a complaint only the message type is passed on for the report; with one, the log
    // gets the complaint followed by the exception's own text.
    if (complaint.empty()) {
      ReportException(type);
    } else {
      Log::Fault("{}{}", complaint, error.what());
    }
    return false;
  }
}

// The lists run in parallel: entry n of each belongs to ticket n, so every ticket must add to all
// of them, even when its winning or blocking list is empty.
ParamValues DescribeTickets(const std::vector<Ticket>& tickets) {
  ParamValues values{.TICKET_COUNT = static_cast<int>(tickets.size())};
  for (const Ticket& ticket : tickets) {
    values.COL_B.push_back(ticket.columns[OfflineConstants::SUITE_B]);
    values.COL_I.push_back(ticket.columns[OfflineConstants::SUITE_I]);
    values.COL_N.push_back(ticket.columns[OfflineConstants::SUITE_N]);
    values.COL_G.push_back(ticket.columns[OfflineConstants::SUITE_G]);
    values.COL_O.push_back(ticket.columns[OfflineConstants::SUITE_O]);
    values.WinningTicket.push_back(ticket.WinningTicket);
    values.KeyValue.push_back(ticket.KeyWinningValue);
    values.WinningValues.push_back(ticket.WinningNumbers);
    values.BlockingValues.push_back(ticket.BlockingNumbers);
  }
  return values;
}

}  // namespace bingo::room
