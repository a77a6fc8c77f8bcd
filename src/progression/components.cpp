/*
 * Registers the components of this part of the game, pairing each class with the name the registry
 * knows it by. It holds no state and does nothing beyond filling the registry it is given.
 */
#include "progression/components.h"

#include "progression/achievements/achievement_controller.h"
#include "progression/achievements/achievement_toast.h"
#include "progression/achievements/achievements.h"
#include "progression/city/city.h"
#include "progression/city/city_stats.h"
#include "progression/collection/collection_center.h"
#include "progression/daubers/custom_daubs.h"
#include "progression/map/background.h"
#include "progression/map/fade_clouds.h"
#include "progression/map/map_canvas.h"
#include "progression/map/map_levels.h"
#include "progression/map/map_scroller.h"
#include "progression/milestone/milestone_popup.h"
#include "progression/milestone/milestone_sign.h"
#include "progression/profile/profile_pic.h"
#include "progression/profile/user_profile.h"
#include "progression/puzzle/big_puzzle_script.h"
#include "progression/puzzle/puzzle_piece_script.h"
#include "progression/season/seasonal_city.h"
#include "progression/season/seasonal_manager.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::progression {

// A new component needs both its include above and a line here. The type and the string are
// separate arguments, and the compiler does not check that they agree: renaming a class leaves its
// registered name as it was, and a mistyped string still builds.
void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<Achievements>("Achievements");
  registry.Add<AchievementToast>("AchievementToast");
  registry.Add<AchievementController>("AchievementController");
  registry.Add<CollectionCenter>("CollectionCenter");
  registry.Add<BigPuzzleScript>("BigPuzzleScript");
  registry.Add<PuzzlePieceScript>("PuzzlePieceScript");
  registry.Add<CustomDaubs>("CustomDaubs");
  registry.Add<ProfilePic>("ProfilePic");
  registry.Add<UserProfile>("UserProfile");
  registry.Add<MapCanvas>("MapCanvas");
  registry.Add<MapScroller>("MapScroller");
  registry.Add<MapLevels>("MapLevels");
  registry.Add<Background>("Background");
  registry.Add<FadeClouds>("FadeClouds");
  registry.Add<City>("City");
  registry.Add<CityStats>("CityStats");
  registry.Add<SeasonalManager>("SeasonalManager");
  registry.Add<SeasonalCity>("SeasonalCity");
  registry.Add<MilestoneSign>("MilestoneSign");
  registry.Add<MilestonePopup>("MilestonePopup");
  // The only entry with a second argument; keep it when the lines are reordered or copied.
  registry.Add<TutorialManager>("TutorialManager", 80);
}

}  // namespace bingo::progression
