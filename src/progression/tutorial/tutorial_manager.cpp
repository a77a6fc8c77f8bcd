/*
 * Runs the first-launch tutorial and the later hints as a state machine kept partly in memory and
 * partly in settings. Awake reads the stored state and opens the welcome on the map; taps on the
 * layer go to CheckNextDialogue, which advances or closes what tutorialState names. The welcome
 * ends by storing GAME_OVER, which a later manager reads for the post-game lines, and the end of
 * those marks the tutorial finished. currentDialogueCounter indexes the dialogue in progress, and
 * PointAt follows a target for as long as its overlay is active.
 */
#include "progression/tutorial/tutorial_manager.h"

#include <array>

#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "progression/map/map_canvas.h"
#include "progression/tutorial/dialogues.h"
#include "progression/tutorial/tutorial_screens.h"

namespace bingo::progression {
namespace {

using core::Menu;
using core::PlayerProfile;
using State = TutorialManager::TutorialState;

constexpr char kFirstLaunchKey[] = "FirstLaunch";
constexpr char kIsTutorialKey[] = "IsTutorial";
constexpr char kStateKey[] = "TutorialState";
// Indexed by the state's number, so the names must keep the enum's order; the size also bounds
// what StoredState accepts.
constexpr std::array kStateNames{"WELCOME", "PRE_GAME", "IN_Game", "GAME_OVER",
                                 "STORE",   "FRIEND",   "YOU",     "NONE"};

State StoredState() {
  const int stored = Settings().GetInt(kStateKey);
  // A stored 7 is NONE itself, and 8 or -1 becomes NONE too, so the result can always index
  // kStateNames.
  return stored >= 0 && stored < std::ssize(kStateNames) ? static_cast<State>(stored) : State::NONE;
}

void Store(State state) { Settings().SetInt(kStateKey, static_cast<int>(state)); }

bool OnMap() { return Scene::Name() == "Map"; }

}  // namespace

bool TutorialManager::IsIn(TutorialState state) {
  const auto manager = Current();
  return manager && manager->tutorialState == state;
}

// Writes settings only. A live manager keeps its tutorialState and isTutorial, which is why
// NextPostGameLine resets those itself.
void TutorialManager::MarkFinished() {
  Settings().SetInt(kFirstLaunchKey, 1);
  Store(State::NONE);
  Settings().SetInt(kIsTutorialKey, 0);
  Settings().Flush();
}

void TutorialManager::Awake() {
  CityTutorial = Find("CityTutorial");
  storeTutorial = Find("StoreTutorial");
  friendTutorial = Find("FriendTutorial");
  youTutorial = Find("YouTutorial");
  DialoguePanel = Find("DialoguePanel");
  mapDialogue = DialoguePanel.Find("MapDialogue");
  BingoCharacter = DialoguePanel.Find("Bingo");
  layer = DialoguePanel.Find("Layer");
  OnClick(layer, [this] { CheckNextDialogue(); });

  isTutorial = Settings().GetInt(kIsTutorialKey, 1) > 0;
  tutorialState = StoredState();
  // MarkFinished sets this key, and from then on a manager starts in NONE whatever state was
  // stored.
  if (Settings().GetInt(kFirstLaunchKey) != 0) {
    Log::Info("Tutorial State = {}", kStateNames[static_cast<int>(tutorialState)]);
    // The exchange leaves NONE in memory and yields the old value, so settings are written only if
    // they held another state.
    if (std::exchange(tutorialState, State::NONE) == State::NONE) return;
    Store(State::NONE);
    Settings().Flush();
    return;
  }
  Log::Info("First Launch = 0");
  // Off the map the stored state is kept, so a manager in a round's scene can start in GAME_OVER
  // and take taps for the post-game lines.
  if (!OnMap()) return;
  if (tutorialState != State::WELCOME) return Store(State::NONE);
  DialoguePanel.SetActive(true);
  BingoCharacter.SetActive(true);
  ShowWelcomeLine();
  Invoke(&TutorialManager::ShowDialogue, 1.1);
}

void TutorialManager::Start() {
  const auto menu = Menu::Current();
  if (!menu || !OnMap() || tutorialState == State::WELCOME) return;
  menu->ActivateAllBottomBarButton();
  // Someone who quit before the welcome gift comes back to a finished tutorial, and still needs the coins.
  if (PlayerProfile::Instance->Coins == 0) menu->ShowWelcomePopUp();
}

void TutorialManager::CheckNextDialogue() {
  core::SoundManager::Instance->PlayClickSound();
  switch (tutorialState) {
    case State::WELCOME:
      return NextWelcomeLine();
    case State::GAME_OVER:
      if (DialoguePanel.ActiveSelf()) NextPostGameLine();
      return;
    case State::STORE:
      return CloseStoreTutorial();
    case State::FRIEND:
      return CloseFriendTutorial();
    case State::YOU:
      return CloseYouTutorial();
    default:
      return;
  }
}

void TutorialManager::EnableCheckDialogueLayer() {
  layer.SetActive(true);
  if (tutorialState == State::WELCOME) {
    BingoCharacter.SetActive(true);
    mapDialogue.SetActive(true);
  } else if (tutorialState == State::GAME_OVER && PlayerProfile::Instance->Level <= 1) {
    Log::Info("Level incremeneted..........................");
    currentDialogueCounter += Dialogues::kEndScreenLine - Dialogues::kLevelBarLine;
    ShowPostGameLine();
  }
}

// --- The welcome dialogue ---

void TutorialManager::ShowDialogue() { mapDialogue.SetActive(true); }

void TutorialManager::ShowWelcomeLine() {
  const Dialogues& dialogues = Dialogues::BuiltIn();
  const WelcomeLine& line = dialogues.welcomeDialogues.at(currentDialogueCounter);
  mapDialogue.Find("Text").SetText(dialogues.WelcomeText(currentDialogueCounter));
  DialoguePanel.Set("pose", line.pose);
  DialoguePanel.Set("lesson", line.lesson);
  DialoguePanel.Set("line", currentDialogueCounter);
  // The index of the last line, not the count: with seven lines this is 6, which "line" reaches at
  // the end.
  DialoguePanel.Set("lines", static_cast<int>(dialogues.welcomeDialogues.size()) - 1);
}

void TutorialManager::NextWelcomeLine() {
  // After an early tap the timer would still fire and switch the bubble on, even if the city line
  // had hidden it by then.
  CancelInvoke(&TutorialManager::ShowDialogue);
  const int line = ++currentDialogueCounter;
  if (line >= std::ssize(Dialogues::BuiltIn().welcomeDialogues)) return EndWelcome();
  const bool pointsAtCity = line == Dialogues::kCityLine;
  mapDialogue.SetActive(!pointsAtCity);
  BingoCharacter.SetActive(!pointsAtCity);
  ShowWelcomeLine();
  if (line == Dialogues::kCoinsLine) StartRoutine(GiveWelcomeGift());
  if (pointsAtCity) {
    Scene::Find<MapCanvas>()->CheckOpenCities();
    Menu::Current()->ShowCityTutorial();
  }
}

// The line about the coins waits behind the gift.
Routine TutorialManager::GiveWelcomeGift() {
  // The wait below reads isPopup right after this call, so the popup has to set it while opening
  // or the wait ends at once.
  Menu::Current()->ShowWelcomePopUp();
  DialoguePanel.Set("covered", true);
  while (Menu::Current()->isPopup) co_await NextFrame();
  DialoguePanel.Set("covered", false);
}

// Only the stored state moves on. tutorialState stays WELCOME, so this manager's ShowHint still
// returns early; a manager created later picks up GAME_OVER.
void TutorialManager::EndWelcome() {
  currentDialogueCounter = 0;
  BingoCharacter.SetActive(false);
  Store(State::GAME_OVER);
  Settings().SetInt("WelcomeTutorial", 0);
  Settings().Flush();
  DialoguePanel.SetActive(false);
}

void TutorialManager::ShowCityTutorial(int cityIndex) {
  Log::Info("City Index == {}", cityIndex);
  CityTutorial.Set("text", Dialogues::BuiltIn().WelcomeText(Dialogues::kCityLine));
  // Activated before the routine starts, because PointAt stops as soon as it finds its overlay
  // inactive.
  CityTutorial.SetActive(true);
  StartRoutine(PointAt(CityTutorial, Scene::FindNode(fmt::format("City{}", cityIndex))));
}

void TutorialManager::CityChosen() {
  // EndWelcome leaves tutorialState at WELCOME, so it is the panel check that keeps a later city
  // choice from ending the dialogue twice.
  if (tutorialState == State::WELCOME && DialoguePanel.ActiveSelf()) EndWelcome();
}

// --- The dialogues of a round ---

void TutorialManager::ShowPreGameTutorial() {
  const auto screen = Scene::FindAny<PregameTutorial>();
  if (!screen) return;
  DialoguePanel.SetActive(true);
  screen->EnableDisableAllPreGameTutorial(true);
  screen->ShowTicketShopTutorial(false);
  screen->ChangeDialogue(currentDialogueCounter,
                         Dialogues::BuiltIn().preGameDialgues.at(currentDialogueCounter));
}

void TutorialManager::ShowPostGameTutorial() {
  DialoguePanel.SetActive(true);
  ShowPostGameLine();
}

void TutorialManager::ShowPostGameLine() {
  const auto& lines = Dialogues::BuiltIn().postGameDialogues;
  // The counter may be past the last line, in which case the text on screen stays as it is.
  if (currentDialogueCounter >= std::ssize(lines)) return;
  Scene::FindAny<GameOverTutorial>()->ChangeDialogue(currentDialogueCounter, lines[currentDialogueCounter]);
}

void TutorialManager::NextPostGameLine() {
  const auto screen = Scene::FindAny<GameOverTutorial>();
  const int line = ++currentDialogueCounter;
  if (line >= std::ssize(Dialogues::BuiltIn().postGameDialogues)) {
    currentDialogueCounter = 0;
    tutorialState = State::NONE;
    isTutorial = false;
    DialoguePanel.SetActive(false);
    CityTutorial.SetActive(false);
    MarkFinished();
    screen->DisableAllGameOverTutorial();
    return;
  }
  if (line == Dialogues::kTotalLine) screen->Tutorial_Phase3_SubPhase1_To_SubPhase2();
  if (line == Dialogues::kLevelBarLine) {
    // Taps must not advance the dialogue while the level bar fills; EnableCheckDialogueLayer turns
    // the layer back on.
    layer.SetActive(false);
    StartRoutine(screen->Tutorial_Phase3_SubPhase2_To_SubPhase3());
  }
  if (line == Dialogues::kEndScreenLine) screen->TutorialShowPhase4();
  ShowPostGameLine();
}

// --- The hints ---

void TutorialManager::ShowStoreTutorial() {
  Log::Info("Show Store Tutorial");
  ShowHint(State::STORE, storeTutorial, "Bottombar/Srore");
}

void TutorialManager::ShowFriendTutorial() { ShowHint(State::FRIEND, friendTutorial, "Bottombar/Friends"); }

void TutorialManager::ShowYouTutorial() { ShowHint(State::YOU, youTutorial, "Bottombar/You"); }

void TutorialManager::CheckIfFriendTutorial() {
  friendTutorial.ActiveSelf() ? CloseFriendTutorial() : ShowFriendTutorial();
}

void TutorialManager::CloseStoreTutorial() { CloseHint(storeTutorial, "Store"); }

void TutorialManager::CloseFriendTutorial() { CloseHint(friendTutorial, "Friend"); }

void TutorialManager::CloseYouTutorial() {
  // The stored state is cleared only if the hint was really open.
  if (CloseHint(youTutorial, "You")) Store(State::NONE);
}

// Hiding the overlays also ends their PointAt routines, which test ActiveSelf on each pass.
// tutorialState is left as it is.
void TutorialManager::CloseAllTutorial() {
  for (const Node& part : {CityTutorial, storeTutorial, friendTutorial, youTutorial, DialoguePanel}) {
    part.SetActive(false);
  }
  Menu::Current()->ActivateAllBottomBarButton();
}

void TutorialManager::ShowHint(TutorialState state, const Node& overlay, const char* button) {
  // A hint would end the welcome before it has put the cities on the map and freed the bottom bar.
  if (tutorialState == State::WELCOME) return;
  // Nor does it talk over a city's unlocking.
  if (const auto map = Scene::Find<MapCanvas>(); map && map->IsUnlocking()) {
    // The retry repeats both checks. The capture copies the node but only the pointer of button,
    // so its text must outlive the wait; the callers here pass literals.
    return After(1, [=, this] { ShowHint(state, overlay, button); });
  }
  // Set before EnableCheckDialogueLayer, which acts on the state: with GAME_OVER still in place it
  // could advance the post-game counter.
  tutorialState = state;
  DialoguePanel.SetActive(true);
  EnableCheckDialogueLayer();
  overlay.SetActive(true);
  StartRoutine(PointAt(overlay, Menu::Current()->Root().Find(button)));
}

bool TutorialManager::CloseHint(const Node& overlay, std::string_view name) {
  // Pending delayed calls are dropped even when the overlay turns out to be hidden.
  CancelInvoke();
  if (!overlay.ActiveSelf()) return false;
  Log::Info("Close {} Tutorial", name);
  for (const Node& part : {layer, DialoguePanel, overlay}) part.SetActive(false);
  return true;
}

// Keeps the overlay's opening on its target, which may scroll, and the overlay out of the way of what opens
// over it.
Routine TutorialManager::PointAt(Node overlay, Node target) {
  const Node spot = Find("Spot");
  // The routine outlives the call that starts it, so it holds both nodes by value. Position and
  // size are read afresh on each pass, and the spot's size is reset once the target is gone or the
  // overlay hidden.
  while (target && overlay.ActiveSelf()) {
    const Vec2 centre = target.CanvasPosition();
    spot.SetSize(target.Size());
    spot.Set("centreX", centre.x);
    spot.Set("centreY", centre.y);
    overlay.Set("covered", Menu::Current()->HasPanelOpen());
    co_await NextFrame();
  }
  spot.SetSize({});
}

}  // namespace bingo::progression
