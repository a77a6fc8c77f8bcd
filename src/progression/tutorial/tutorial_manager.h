// The first-run tutorial and the later hints. Every menu holds one (qml/progression/tutorial/Tutorial.qml).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/scene.h"

namespace bingo::progression {

class TutorialManager : public Component {
 public:
  // The numbers are stored.
  enum class TutorialState { WELCOME, PRE_GAME, IN_Game, GAME_OVER, STORE, FRIEND, YOU, NONE };

  // Null in a scene without a menu.
  static Ref<TutorialManager> Current() { return Scene::Find<TutorialManager>(); }
  // False in a scene without a manager.
  static bool IsIn(TutorialState state);
  // Stores that the tutorial is done on this device.
  static void MarkFinished();

  // A tap on the dialogue.
  void CheckNextDialogue();
  void EnableCheckDialogueLayer();
  void ShowPreGameTutorial();
  void ShowPostGameTutorial();
  void ShowCityTutorial(int cityIndex);
  // Choosing the city that the welcome dialogue points at ends the dialogue.
  void CityChosen();

  void ShowStoreTutorial();
  void ShowFriendTutorial();
  void ShowYouTutorial();
  void CheckIfFriendTutorial();
  // Each does nothing unless its hint is up.
  void CloseStoreTutorial();
  void CloseFriendTutorial();
  void CloseYouTutorial();
  void CloseAllTutorial();

  // The tutorial has not been finished on this device.
  bool isTutorial = false;
  TutorialState tutorialState = TutorialState::NONE;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowDialogue();
  void ShowWelcomeLine();
  void NextWelcomeLine();
  Routine GiveWelcomeGift();
  void EndWelcome();
  void ShowPostGameLine();
  void NextPostGameLine();
  void ShowHint(TutorialState state, const Node& overlay, const char* button);
  bool CloseHint(const Node& overlay, std::string_view name);
  Routine PointAt(Node overlay, Node target);

  Node CityTutorial;
  Node storeTutorial;
  Node friendTutorial;
  Node youTutorial;
  Node DialoguePanel;
  Node mapDialogue;
  Node BingoCharacter;
  Node layer;
  int currentDialogueCounter = 0;
};

}  // namespace bingo::progression
