// The map screen: built from the record at every visit, which may unlock one city.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace bingo::progression {

class Background;
class MapScroller;
class SeasonalManager;
struct MapPlan;

class MapCanvas : public Component {
 public:
  // Gives the player the next city when the stars suffice, and answers whether it did.
  static bool HandleUnlockingNewCity();
  static void OnPurpleArrowClicked();

  // Runs the unlock step and places the markers, the signs and the clouds.
  void CheckOpenCities();
  void ShowLevelIndicator(int currrentCity);
  void DisplaySeasonalMap();
  void DisplayMainMap();
  // From the check that unlocks a city to the end of its animation.
  bool IsUnlocking() const { return unlocking_; }
  void UnlockCompleted();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Node Place(const char* qmlTemplate, Vec2 point);
  void CoverCities(const MapPlan& plan, bool unlocked);
  void StartCityAnimation();
  void CheckSeasonalContent();
  void ShowSeasonalPieces(bool seasonal);

  Ref<SeasonalManager> seasonalManager;
  Ref<Background> background;
  Ref<MapScroller> scroller_;
  Node currentCityIndicator;
  std::vector<Node> allMainCities;  // by city id
  std::vector<Node> allMainSigns;
  std::vector<Node> allSeasonalCities;
  Node cityToAnimate;
  int ownedBefore_ = 0;
  float mainScrollLimit_ = 0;
  bool upperCloudUsed_ = false;
  bool unlocking_ = false;
};

}  // namespace bingo::progression
