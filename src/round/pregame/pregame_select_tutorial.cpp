// What the tutorial can show on the pre-game screen.
#include "platform/engine/application.h"
#include "progression/tutorial/tutorial_manager.h"
#include "round/pregame/pregame_select.h"
#include "round/pregame/waiting_room.h"

namespace bingo::round {
namespace {

using progression::TutorialManager;

// The dialogue's line number decides which part speaks: lines below 3 belong to the tickets, 3 to
// 5 to the card levels, and 6 onwards to the charms.
constexpr int kSecondOptionLine = 2;
constexpr int kFirstLevelLine = 3;
constexpr int kFirstCharmLine = 6;

// Turns on the dialogue but not the Tutorial node that holds it; Spotlight does that.
void Say(const Node& part, std::string_view dialogue) {
  part.Find("Tutorial/Dialogue").SetActive(true);
  part.Find("Tutorial/Dialogue/Text").SetText(dialogue);
}

void Spotlight(const Node& part) {
  part.Find("Tutorial").SetActive(true);
  part.Find("Tutorial/Mask").SetActive(true);
}

}  // namespace

// Shows and hides nothing: with a true flag and a running tutorial it moves the state on to
// GAME_OVER, and with false it does nothing.
void PregameSelect::EnableDisableAllPreGameTutorial(bool flag) {
  const auto tutorial = TutorialManager::Current();
  if (flag && tutorial && tutorial->isTutorial)
    tutorial->tutorialState = TutorialManager::TutorialState::GAME_OVER;
}

void PregameSelect::ShowTicketShopTutorial(bool /*flag*/) {
  Spotlight(ticketShop);
  ticketShop.Find("Tutorial/Dialogue").SetActive(true);
}

void PregameSelect::ChangeDialogue(int counter, std::string_view dialogue) {
  if (counter >= kFirstCharmLine) {
    ticketShop.Find("CardLevel/Tutorial").SetActive(false);
    Say(passivePage, dialogue);
  } else if (counter >= kFirstLevelLine) {
    ticketShop.Find("Tutorial/Dialogue").SetActive(false);
    Say(ticketShop.Find("CardLevel"), dialogue);
  } else {
    Say(ticketShop, dialogue);
  }
  if (counter != kSecondOptionLine) return;
  const float shift = Screen::Aspect() >= 2 && Screen::Aspect() < 2.2f ? 80 : 100;
  for (const char* path : {"Tutorial/Mask", "Tutorial/Dialogue"})
    ticketShop.Find(path).SetAnchoredPosition({shift, 0});
}

void PregameSelect::ShowCardLevelTutorial() {
  ticketShop.Find("Tutorial/bg").SetActive(false);
  Spotlight(ticketShop.Find("CardLevel"));
}

void PregameSelect::ShowPassivePowerUpTutorial() {
  ticketShop.Find("CardLevel/Tutorial").SetActive(false);
  Spotlight(passivePage);
}

// SelectTicket sets the level along with the count, so this leaves 2 tickets at level 2.
void PregameSelect::SelectTutorialTicket() {
  ShowTicketShopTutorial(true);
  SelectTicket(2);
}

void PregameSelect::ShowCharacterAfterTutorial() { waitingRoom->ShowHost(); }

}  // namespace bingo::round
