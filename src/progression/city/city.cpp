/*
 * Draws one city's marker on the map, locked or open, and opens the city's popup on a click.
 * `SetUpCity` must come first: it stores the model that clicks, animation frames and the lock
 * check read. The lock check fills in the progress and then picks the look, and it runs again when
 * the unlock animation ends.
 */
#include "progression/city/city.h"

#include "core/config/game_config.h"
#include "core/pictures/sprite_manager.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/engine.h"
#include "progression/city/city_progress.h"
#include "progression/map/map_canvas.h"
#include "progression/map/map_levels.h"

namespace bingo::progression {

using core::PlayerProfile;
using core::SpriteManager;

void City::Awake() {
  OnClick(node(), [this] { GoToCity(); });
  OnSignal(node(), "frameChanged", [this] { UnlockAnimationStep(node().Get<int>("frame")); });
  OnCue(node(), "UnlockAnimationCompleted", [this] { UnlockAnimationCompleted(); });
  // Each name serves twice: as the cue to wait for and as the node property that holds the sound
  // to play.
  for (const char* effect : {"unlockSFX", "fireworksSFX"}) {
    OnCue(node(), effect, [this, effect] {
      core::SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>(effect));
    });
  }
}

void City::SetUpCity(int cityModelId) {
  const core::CityModel* model = core::GameConfig::Instance->GetCityModel(cityModelId);
  if (!model) return Log::Fault("no city {} in the configuration", cityModelId);
  _cityModel = *model;
  node().Set("cityId", cityModelId);
  Find("CityImage").SetPicture(fmt::format("Cities/{}/landmark", cityModelId));
  DeterMineIfItShouldBeLocked();
}

void City::DeterMineIfItShouldBeLocked() {
  const int id = _cityModel->GetId();
  // An owned city still counts as locked while it is newly unlocked, so that the animation has a
  // locked marker to start from.
  locked = !PlayerProfile::Instance->DoesUserOwnCity(id) || MapLevels::IsNewlyUnlockedCity(id);
  ShowProgress(*_cityModel);
  locked ? Lock() : Unlock();
}

void City::ShowProgress(const core::CityModel& city) const {
  Find("Difficulty/Text").SetText(city.GetDifficulty());
  // A city not owned has no progress to show; only its difficulty has been set by then.
  const core::UsersCity* owned = PlayerProfile::Instance->GetUsersCityByModelId(city.GetId());
  if (!owned) return;
  const bool allCards = owned->GetAmountOfShadowCards() == city.GetMaxAmountOfShadowCardsToComplete();
  Find("Stats/Bingos").SetText(owned->GetBingosCompletedAsFraction());
  // A complete set of shadow cards is marked with "!" after the fraction.
  Find("Stats/ShadowCards").SetText(owned->GetShadowCardsCompletedAsAFraction() + (allCards ? "!" : ""));
  Find("Stats/FourCorners")
      .SetText(fmt::format("{}/{}", owned->GetFourCornerBingoCount(),
                           city.GetMaxAmountOfFourCornerBingosToComplete()));
  Find("Stats/PuzzlePieces").SetText(PuzzleFraction(city.GetId()));
  Find("StarParent").Set("earned", StarsEarnedIn(city.GetId()));
}

// The star price and the progress parts exclude each other, so one flag switches both ways.
void City::ShowLockedParts(bool shown) const {
  Find("Locked").SetActive(shown);
  for (const char* part : {"StarParent", "Stats", "Difficulty"}) Find(part).SetActive(!shown);
  node().Set("dimmed", shown);
}

void City::Unlock() {
  Find("Title").SetPicture(SpriteManager::GetCityNameSprite(_cityModel->GetId()));
  Find("Headliner").SetPicture(SpriteManager::GetCityAnimalSprite(_cityModel->GetId()));
  ShowLockedParts(false);
}

void City::Lock() {
  // Frame 0 of the transition is the locked look, so the animation starts from the pictures
  // already on show.
  UnlockAnimationStep(0);
  Find("Locked/UnlockInformation").SetText(std::to_string(_cityModel->GetAmountOfStarsNeededToUnlock()));
  ShowLockedParts(true);
}

void City::GoToCity() { Scene::Find<MapLevels>()->OpenLevelPopup(*_cityModel); }

// Runs on each change of the node's frame, and swaps title and animal together so that they stay
// in step.
void City::UnlockAnimationStep(int frame) {
  Find("Title").SetPicture(SpriteManager::GetCityNameSpriteTransition(_cityModel->GetId(), frame));
  Find("Headliner").SetPicture(SpriteManager::GetCityAnimalSpriteTransition(_cityModel->GetId(), frame));
}

void City::UnlockAnimationCompleted() {
  node().SetAnimatorEnabled(false);
  node().GetComponentInParent<MapCanvas>()->UnlockCompleted();
  // Asks again rather than simply unlocking, and after the map has been told: the marker opens
  // only if the city is owned and no longer reported as newly unlocked.
  DeterMineIfItShouldBeLocked();
}

}  // namespace bingo::progression
