/*
 * Ties the tutorial's hints to one visit counter kept in the settings. A map visit compares the
 * stored count with each feature's number, schedules the matching hint through the menu and stores
 * the count raised by one. Using a feature closes its hint and may move the same counter forward.
 */
#include "shell/menu/menu_hints.h"

#include "core/common/saturate.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::shell {
namespace {

using progression::TutorialManager;
using State = TutorialManager::TutorialState;

constexpr char kMapCountKey[] = "MapCount";

void StoreMapCount(int count) {
  Settings().SetInt(kMapCountKey, count);
  Settings().Flush();
}

}  // namespace

bool MenuHints::IsWelcome() { return TutorialManager::IsIn(State::WELCOME); }

bool MenuHints::HoldsPanels() { return IsWelcome() || TutorialManager::IsIn(State::PRE_GAME); }

void MenuHints::LogTutorial() { Log::Info("Is Tutorial{}", TutorialManager::Current()->isTutorial); }

void MenuHints::CountMapVisit(Component& menu) {
  const int mapCount = Settings().GetInt(kMapCountKey);
  Log::Info("Map Count.....{}", mapCount);
  for (const Feature feature : {Feature::Store, Feature::Friends, Feature::You}) {
    // A hint would take the place of the welcome dialogue.
    if (mapCount == static_cast<int>(feature) && !IsWelcome()) menu.After(1, [feature] { Show(feature); });
  }
  // Raised only after the comparison, so the visit that finds 3 stored shows the hint numbered 3
  // and leaves 4. At the int limit the count stays put instead of wrapping.
  StoreMapCount(core::SaturatingAdd(mapCount, 1));
}

void MenuHints::FeatureUsed(Feature feature) {
  const int visit = static_cast<int>(feature);
  // The counter only moves forward here: 2 stored and a feature numbered 5 give 5, while a stored
  // 7 stays, so hints already passed do not return.
  if (Settings().GetInt(kMapCountKey) < visit) StoreMapCount(visit);
  if (feature == Feature::Store) TutorialManager::Current()->CloseStoreTutorial();
  if (feature == Feature::Friends) TutorialManager::Current()->CloseFriendTutorial();
  if (feature == Feature::You) TutorialManager::Current()->CloseYouTutorial();
}

void MenuHints::Show(Feature feature) {
  if (feature == Feature::Store) TutorialManager::Current()->ShowStoreTutorial();
  if (feature == Feature::Friends) TutorialManager::Current()->ShowFriendTutorial();
  if (feature == Feature::You) TutorialManager::Current()->ShowYouTutorial();
}

void MenuHints::ShowCityTutorial() { TutorialManager::Current()->ShowCityTutorial(0); }

}  // namespace bingo::shell
