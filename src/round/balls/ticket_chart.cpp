/*
 * Collects the called numbers from the game's event and passes them to the board's node, which
 * also gets the player's daub once on waking. Opening and closing is separate from the numbers, so
 * calls are recorded while the board is closed.
 */
#include "round/balls/ticket_chart.h"

#include "core/sound/sound_manager.h"
#include "round/card/dauber.h"
#include "round/flow/game_controller.h"

namespace bingo::round {

void TicketChart::Awake() {
  node().Set("daubPicture", DaubPicture());
  node().Set("daubColor", DaubColor());
  // All three controls share one toggle, so a click anywhere on the open board closes it too.
  for (const char* control : {"ChartButton", "Board", "Board/Close"}) {
    OnClick(Find(control), [this] {
      core::SoundManager::Instance->PlayClickSound();
      Enter();
    });
  }
  GameController::CalledNumberEvent.Add(this, &TicketChart::OnNumberCalled);
}

void TicketChart::SetBg(const std::string& bg) { node().SetPicture(bg); }

void TicketChart::OnNumberCalled(int /*suite*/, int number) {
  called.push_back(number);
  // The node is given the whole list each time, not just the new number.
  node().Set("called", called);
}

void TicketChart::Reset() {
  called.clear();
  node().Set("called", called);
}

void TicketChart::Enter() {
  isOpen = !isOpen;
  node().Trigger(isOpen ? "enter" : "exit");
}

}  // namespace bingo::round
