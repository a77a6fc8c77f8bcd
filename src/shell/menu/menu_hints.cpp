#include "shell/menu/menu_hints.h"

#include "core/common/saturate.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::shell {
namespace {

constexpr char kMapCountKey[] = "MapCount";

void StoreMapCount(int count) {
  Settings().SetInt(kMapCountKey, count);
  Settings().Flush();
}

}  // namespace

bool MenuHints::IsWelcome() {
  return false;  // TO WIRE (map): the scene's TutorialManager is in WELCOME
}

bool MenuHints::HoldsPanels() {
  return false;  // TO WIRE (map): the scene's TutorialManager is in WELCOME or PRE_GAME
}

void MenuHints::LogTutorial() {
  // TO WIRE (map): log "Is Tutorial" and isTutorial
}

void MenuHints::CountMapVisit(Component& menu) {
  const int mapCount = Settings().GetInt(kMapCountKey);
  Log::Info("Map Count.....{}", mapCount);
  for (const Feature feature : {Feature::Store, Feature::Friends, Feature::You}) {
    if (mapCount == static_cast<int>(feature)) menu.After(1, [feature] { Show(feature); });
  }
  StoreMapCount(core::SaturatingAdd(mapCount, 1));
}

void MenuHints::FeatureUsed(Feature feature) {
  const int visit = static_cast<int>(feature);
  if (Settings().GetInt(kMapCountKey) < visit) StoreMapCount(visit);
  // TO WIRE (map): CloseStoreTutorial, CloseFriendTutorial, CloseYouTutorial
}

void MenuHints::Show(Feature /*feature*/) {
  // TO WIRE (map): ShowStoreTutorial, ShowFriendTutorial, ShowYouTutorial
}

void MenuHints::ShowCityTutorial() {
  // TO WIRE (map): ShowCityTutorial(0)
}

}  // namespace bingo::shell
