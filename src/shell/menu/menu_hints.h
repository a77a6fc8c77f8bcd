// The menu's side of the tutorial: what it holds back, and the hints that come with later map visits.
#pragma once

#include "core/common/game_const.h"
#include "platform/engine/component.h"

namespace bingo::shell {

class MenuHints {
 public:
  // Each is worth the visit on which its hint shows.
  enum class Feature {
    Store = core::GameConst::SHOW_STORE_TUTORIAL_COUNT,
    Friends = core::GameConst::SHOW_FRIEND_TUTORIAL_COUNT,
    You = core::GameConst::SHOW_YOU_TUTORIAL_COUNT,
  };

  // The welcome dialogue's visit to the map.
  static bool IsWelcome();
  // The store, the profile and invitations wait for the tutorial.
  static bool HoldsPanels();
  static void LogTutorial();

  // Counts this visit; the hint that is due shows a second later, if `menu` is still there.
  static void CountMapVisit(Component& menu);
  // Closes the feature's hint, and skips the visits before it.
  static void FeatureUsed(Feature feature);
  static void ShowCityTutorial();

 private:
  static void Show(Feature feature);
};

}  // namespace bingo::shell
