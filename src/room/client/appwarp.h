// The room client: it passes the round's requests to the room and the room's messages to the round.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace bingo::room {

class OfflineServer;
class RoundClient;
struct ParamValues;

struct ChatEventArgs {
  std::string Sender;
  std::string Message;
};

// Every reply to a request has been handled before the request returns.
class Appwarp : public Component {
 public:
  // The id under which the room knows the player.
  static inline RunLocal<std::string> username;
  static inline Event<Appwarp*, ChatEventArgs> MessageRecieved;

  // Unknown types are ignored. What a handler throws reaches the sender.
  void onMsg(std::string_view cmd, const ParamValues& paramValues);

  void RequestTicket(int ticketCount);
  void RequestStrikeNumber(int ticketId, int suite, int position, int value, bool byPowerup);
  void RequestBingoCheck(int ticketId);
  void RequestInstantBingo(int ticketId);
  void RequestNextMatch();
  void RequestGameState();

  // The room is on the device: there is no connection to close or to lose.
  void LeaveRoom() {}
  void DestroyRoom() {}
  bool isDisconnected() const { return false; }

 protected:
  void Start() override;

 private:
  RoundClient& Round();

  Ref<OfflineServer> offlineServer;
  Ref<RoundClient> gameController;
};

}  // namespace bingo::room
