/*
 * Builds the map screen and switches it between the main and the seasonal view. Start settles the
 * record, counts the owned cities, and only then lets CheckOpenCities unlock one more, so that
 * clouds and signs are planned from the count before the unlock. A new city is glided to, animated
 * after a delay, and marked as done by UnlockCompleted. Both views share one scroller, background
 * and indicator, and each switch sets all three again. The node vectors hold the placed pieces,
 * which ShowSeasonalPieces turns on and off.
 */
#include "progression/map/map_canvas.h"

#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/events/fb_keys.h"
#include "core/menu/menu.h"
#include "core/pictures/sprite_manager.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/engine.h"
#include "progression/city/city.h"
#include "progression/map/background.h"
#include "progression/map/fade_clouds.h"
#include "progression/map/map_layout.h"
#include "progression/map/map_plan.h"
#include "progression/map/map_scroller.h"
#include "progression/milestone/milestone_set.h"
#include "progression/milestone/milestone_sign.h"
#include "progression/season/seasonal_city.h"
#include "progression/season/seasonal_manager.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::progression {
namespace {

using core::GameConfig;
using core::Menu;
using core::PlayerProfile;
using core::SpriteManager;

// Seconds between the start of the glide to a new city and the start of its animation.
constexpr double kUnlockDelay = 2;
// In city spacings, like MapPlan::scrollLimit.
constexpr float kSeasonalScrollLimit = 0.7f;

// Gives an id from 0 to 6: a count of 0 or 1 gives 0, 3 gives 2, and anything above 7 gives 6.
int NewestCity() {
  return std::clamp(PlayerProfile::Instance->GetAmountOfCitiesOwned(), 1, MapLayout::kMaxAmountOfCities) - 1;
}

// A new player gets the first city, and a city whose animation was missed stops waiting for it.
void SettleOwnedCities() {
  PlayerProfile& profile = *PlayerProfile::Instance;
  if (const core::UsersCity* last = profile.GetLastUnlockedCity()) {
    if (std::any_of(profile.ownedCities.begin(), profile.ownedCities.end(),
                    std::mem_fn(&core::UsersCity::IsNewlyUnlocked))) {
      profile.SetNewOnlockedFlagToFalse(last->GetModelId());
    }
  } else if (const core::CityModel* first = GameConfig::Instance->GetNextCityAvailableToUnlock()) {
    // The flag is cleared at once, so the first city is not treated as one that still awaits its
    // unlock animation.
    profile.AddUsersCity(core::GameFactory::CreateNewCityForUser(first->GetId())).SetNewlyUnlockedFlag(false);
  }
}

}  // namespace

// Adds at most one city for each call. A star count equal to the requirement is enough.
// CurrentCityUnlocked is kept in the profile because the glide, StartCityAnimation and
// UnlockCompleted read it later.
bool MapCanvas::HandleUnlockingNewCity() {
  PlayerProfile& profile = *PlayerProfile::Instance;
  const core::CityModel* next = GameConfig::Instance->GetNextCityAvailableToUnlock();
  if (!next || profile.GetStarCount() < next->GetAmountOfStarsNeededToUnlock()) return false;
  profile.CurrentCityUnlocked = next->GetId();
  profile.AddUsersCity(core::GameFactory::CreateNewCityForUser(next->GetId()));
  core::EventManager::TriggerUpdateIntValueEvent(core::FBKeys::CURRENT_CITY_UNLOCKED, next->GetId());
  return true;
}

void MapCanvas::Awake() {
  seasonalManager = node().GetComponent<SeasonalManager>();
  scroller_ = Find("ScrollView").GetComponent<MapScroller>();
  background = Find("ScrollView/Background").GetComponent<Background>();
  currentCityIndicator = Find("ScrollView/CurrentCityIndicator");
  OnClick(currentCityIndicator.Find("Arrow"), OnPurpleArrowClicked);
}

void MapCanvas::OnPurpleArrowClicked() { Log::Info("Purple Arrow Clicked.... index = {}", NewestCity()); }

void MapCanvas::Start() {
  // The click sound belongs to the button and not to the display methods, so Start can open the
  // seasonal view silently.
  const auto bindView = [this](std::string_view button, void (MapCanvas::*display)()) {
    OnClick(Menu::Current()->Root().Find(button), [this, display] {
      core::SoundManager::Instance->PlayClickSound();
      (this->*display)();
    });
  };
  bindView("SeasonalMap", &MapCanvas::DisplaySeasonalMap);
  bindView("ReturnToMainMap", &MapCanvas::DisplayMainMap);

  SettleOwnedCities();
  // Counted after SettleOwnedCities, so that a new player's first city is included, and before
  // CheckOpenCities, so that a city unlocked in this visit is not. PlanMap's first cover then
  // falls on the new city.
  ownedBefore_ = PlayerProfile::Instance->SetCurrentCityClicked();
  background->SetBackground(SpriteManager::GetMainMapSprites());
  CheckSeasonalContent();
  // The scroll limit depends on the owned count alone, so passing false before the unlock step
  // gives the same limit.
  mainScrollLimit_ = PlanMap(ownedBefore_, false).scrollLimit;
  // The limit has to be set before ScrollTo, which clamps its target to it.
  scroller_->SetLimit(mainScrollLimit_);
  scroller_->ScrollTo(NewestCity());
  // The welcome dialogue brings the cities on itself.
  if (!TutorialManager::IsIn(TutorialManager::TutorialState::WELCOME)) CheckOpenCities();
  // Sets the arrows for the opening position and starts their timer.
  scroller_->OnScrollingMap();
  // Comes last because it replaces the background, limit, scroll position and visible pieces set
  // up above.
  if (PlayerProfile::Instance->GetCurrentCityType() == core::Enumerators::cityType::Seasonal) {
    DisplaySeasonalMap();
  }
}

// `qmlTemplate` is the name of a property on this node that holds the template, not the template
// itself.
Node MapCanvas::Place(const char* qmlTemplate, Vec2 point) {
  return Find("ScrollView/Cities")
      .Instantiate(node().Get<std::string>(qmlTemplate), {{"pointX", point.x}, {"pointY", point.y}});
}

void MapCanvas::CheckOpenCities() {
  const MapLayout& layout = MapLayout::BuiltIn();
  // The unlock runs before the markers are made, so SetUpCity sees the record with the new city in
  // it.
  const bool unlocked = HandleUnlockingNewCity();
  const MapPlan plan = PlanMap(ownedBefore_, unlocked);

  // Far to near, so that a cloud never lies over the city before it.
  allMainCities.resize(layout.cityLocations.size());
  for (int id = MapLayout::kMaxAmountOfCities - 1; id >= 0; --id) {
    allMainCities[id] = Place("cityTemplate", layout.cityLocations[id]);
    allMainCities[id].GetComponent<City>()->SetUpCity(id);
  }
  for (const int city : plan.signs) {
    allMainSigns.push_back(Place("milestoneSignTemplate", layout.signLocations[city]));
    allMainSigns.back().GetComponent<MilestoneSign>()->SetIndex(city / MilestoneSet::kCities);
  }
  // Needs the markers, since each cloud is positioned over one of them.
  CoverCities(plan, unlocked);
  // ShowSeasonalPieces reads this flag, so it is stored before the call.
  upperCloudUsed_ = plan.upperCloud;
  ShowSeasonalPieces(false);

  if (unlocked) {
    unlocking_ = true;
    cityToAnimate = allMainCities.at(PlayerProfile::Instance->CurrentCityUnlocked);
    scroller_->GlideTo(PlayerProfile::Instance->CurrentCityUnlocked);
    Invoke(&MapCanvas::StartCityAnimation, kUnlockDelay);
  }
  ShowLevelIndicator(NewestCity());
  core::SoundManager::Instance->PlayIntroMusic();
}

// With 2 cities owned and none unlocked, city 2 gets a partial cover and city 3 a full one. With
// city 2 just unlocked, both start full and then fade. With all 7 owned there is nothing to cover.
void MapCanvas::CoverCities(const MapPlan& plan, bool unlocked) {
  for (const MapPlan::Cover& cover : plan.covers) {
    // A city on the left takes the right cloud and the other way round. There is one cloud for
    // each side, so two covered neighbours must stand on opposite sides or they would share it.
    const bool left = MapLayout::BuiltIn().IsLeft(cover.city);
    const auto cloud =
        Find(left ? "ScrollView/RightCloud" : "ScrollView/LeftCloud").GetComponent<FadeClouds>();
    cloud->SetInitialPosition(cover.partial, allMainCities[cover.city]);
    if (!unlocked) continue;
    // The new city comes clear; the one beyond keeps a partial cover.
    cloud->FadeCloudSelection();
    if (cover == plan.covers.front()) cloud->FadeOtherClouds();
  }
}

// Emptying `cityToAnimate` lets go of the marker once its animator runs. If the map closes before
// this call, the flag stays set and SettleOwnedCities deals with it at the next visit.
void MapCanvas::StartCityAnimation() {
  std::exchange(cityToAnimate, {}).SetAnimatorEnabled(true);
  PlayerProfile::Instance->SetNewOnlockedFlagToFalse(PlayerProfile::Instance->CurrentCityUnlocked);
}

void MapCanvas::UnlockCompleted() {
  unlocking_ = false;
  ShowLevelIndicator(PlayerProfile::Instance->CurrentCityUnlocked);
}

// Moves the indicator only vertically and turns it to the city's side. The id must be from 0 to 6,
// since `at` throws on any other.
void MapCanvas::ShowLevelIndicator(int currrentCity) {
  Log::Info("Current City Inside Level Indicator = {}", currrentCity);
  const MapLayout& layout = MapLayout::BuiltIn();
  currentCityIndicator.Set("pointY", layout.cityLocations.at(currrentCity).y);
  currentCityIndicator.Set("facesLeft", layout.IsLeft(currrentCity));
  currentCityIndicator.SetActive(true);
  currentCityIndicator.Trigger("point");
}

// --- The seasonal view ---

void MapCanvas::CheckSeasonalContent() {
  const auto menu = Menu::Current();
  menu->HideReturnToMainMapButton();
  if (!seasonalManager->ActivateSeasonalContent()) return menu->HideSeasonalMapButton();
  for (int i = 0; i < seasonalManager->GetAmountOfSeasonalActiveCities(); ++i) {
    // Seasonal markers borrow the main cities' points, starting from the second: two seasonal
    // cities stand at points 1 and 2. They stay hidden until DisplaySeasonalMap, and more than six
    // would run past the table.
    const Node marker = Place("seasonalCityTemplate", MapLayout::BuiltIn().cityLocations.at(i + 1));
    marker.GetComponent<SeasonalCity>()->SetUpCity(*seasonalManager->GetCurrentSeason());
    marker.SetActive(false);
    allSeasonalCities.push_back(marker);
  }
  menu->ShowSeasonalMapButton();
}

void MapCanvas::DisplaySeasonalMap() {
  // The season may have ended during a round in its city.
  const core::Season* season = seasonalManager->GetCurrentSeason();
  // Returns before anything is changed, so the main view stays whole.
  if (!season || allSeasonalCities.empty()) return;
  Menu::Current()->HideSeasonalMapButton();
  Menu::Current()->ShowReturnToMainMapButton();
  // The markers start at point 1, so their count is also the point of the last one: with two
  // cities, point 2.
  const int location = seasonalManager->GetAmountOfSeasonalActiveCities();
  ShowLevelIndicator(location);
  background->SetBackground(SpriteManager::GetSeasonalMapSprite(season->GetName()));
  Find("ScrollView/SeasonalCloudBackground").Set("season", season->GetName());
  ShowSeasonalPieces(true);
  scroller_->SetLimit(kSeasonalScrollLimit);
  scroller_->ScrollTo(location);
}

void MapCanvas::DisplayMainMap() {
  Menu::Current()->ShowSeasonalMapButton();
  Menu::Current()->HideReturnToMainMapButton();
  ShowLevelIndicator(NewestCity());
  background->SetBackground(SpriteManager::GetMainMapSprites());
  ShowSeasonalPieces(false);
  // The limit goes back first. Under the seasonal limit, ScrollTo would stop short of the higher
  // cities.
  scroller_->SetLimit(mainScrollLimit_);
  scroller_->ScrollTo(NewestCity());
}

// Works on whatever has been placed so far; an empty vector is simply passed over.
void MapCanvas::ShowSeasonalPieces(bool seasonal) {
  for (const Node& marker : allMainCities) marker.SetActive(!seasonal);
  for (const Node& sign : allMainSigns) sign.SetActive(!seasonal);
  for (const Node& marker : allSeasonalCities) marker.SetActive(seasonal);
  // The upper cloud comes back only if the plan asked for it.
  Find("ScrollView/UpperCloud").SetActive(!seasonal && upperCloudUsed_);
  Find("ScrollView/SeasonalCloudBackground").SetActive(seasonal);
}

}  // namespace bingo::progression
