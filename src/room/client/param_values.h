// The record of every room message. A sender fills only the fields that its message uses.
#pragma once

#include <string>
#include <vector>

#include "room/tickets/card_cells.h"

namespace bingo::room {

struct ParamValues {
  // Entry k of each list describes the ticket whose TICKET_INDEX is k.
  std::vector<Column> COL_B;
  std::vector<Column> COL_I;
  std::vector<Column> COL_N;
  std::vector<Column> COL_G;
  std::vector<Column> COL_O;
  std::vector<bool> WinningTicket;
  std::vector<int> KeyValue;
  std::vector<std::vector<int>> WinningValues;
  std::vector<std::vector<int>> BlockingValues;

  int DEFAULT = 0;  // The main value: seconds left, bingos remaining, or yes and no as 1 and 0.
  int GAME_STATE = 0;
  int TICKET_INDEX = 0;
  int BALL_SUITE = 0;
  int BALL_POS_IN_TICKET = 0;
  std::string BALL_VALUE = "ball_value";
  bool SPECTATOR = false;
  int TICKET_COUNT = 0;
  int TOTAL_PLAYERS = 0;
  int TOTAL_PLAYER_TICKETS = 0;
  int BINGO_COUNT = 0;
  int BALL_NUMBER = 0;
  int BALL_COUNT = 0;
  std::string CHAT_SENDER = "chat_sender";
  std::string CHAT_MESSAGE = "chat_message";
  int BINGO_SUCCESS_TYPE = 0;
  int TICKETS_COUNT_FROM_SERVER = 0;
  int PLAYER_COUNT_FROM_SERVER = 0;
  int AVAILABLE_BINGOS = 0;
};

}  // namespace bingo::room
