// The ticket tabs, which show one ticket at a time, and the BINGO button's flashing. Active only during play.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "room/offline_constants.h"

namespace bingo::round {

class Player;

// Indexes are ticket ids, from 0, except ShowTicket's.
class PlayerTicketController : public Component {
 public:
  // From 1, as on the tabs.
  void ShowTicket(int number);
  // As if its tab were tapped.
  void SelectTab(int index);
  // A called number waits on that ticket; `isActive` says whether the ticket is on show.
  void BlinkTicketController(int index, bool isActive);
  void SetWinLoseText(int index, std::string_view str, bool won);
  // The tab's small copy of its ticket: the daubed cells, and whether they make a line.
  void ShowDaubs(int index, const std::vector<int>& cells);
  void ShowLine(int index);

  int currentTicket = 0;
  // The BINGO button flashes; it refuses presses.
  bool isFlashing = false;
  bool isClaimed = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void AdvanceArrowHint();
  void StopBlink(int index);
  Routine Blink(int index);

  Ref<Player> player;
  std::array<Node, room::kMaxTickets> tabs;
  Node bingoButton;
  Node arrow;
  float timeBetweenFlashes = 0;
  int bingoImage = 0;  // Counts the flash's steps.
};

}  // namespace bingo::round
