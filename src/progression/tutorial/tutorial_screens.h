// The tutorial's hold on the two screens of a round that it talks the player through.
#pragma once

#include <string_view>

#include "platform/engine/routine.h"

namespace bingo::progression {

class PregameTutorial {
 public:
  virtual void EnableDisableAllPreGameTutorial(bool flag) = 0;
  virtual void ShowTicketShopTutorial(bool flag) = 0;
  virtual void ChangeDialogue(int counter, std::string_view dialogue) = 0;

 protected:
  ~PregameTutorial() = default;
};

// The screen draws the speech bubble; the tutorial catches the taps, anywhere on the screen.
class GameOverTutorial {
 public:
  virtual void ChangeDialogue(int counter, std::string_view dialogue) = 0;
  virtual void DisableAllGameOverTutorial() = 0;
  // Shows the XP total.
  virtual void Tutorial_Phase3_SubPhase1_To_SubPhase2() = 0;
  // Fills the level bar. The tutorial runs the routine.
  virtual Routine Tutorial_Phase3_SubPhase2_To_SubPhase3() = 0;
  // Shows the end screen 2.1 s later.
  virtual void TutorialShowPhase4() = 0;

 protected:
  ~GameOverTutorial() = default;
};

}  // namespace bingo::progression
