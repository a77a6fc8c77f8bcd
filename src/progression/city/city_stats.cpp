/*
 * Fills the popup for the city the player clicked and starts play there. `Awake` wires the
 * buttons, looks up the city's collection record and shows goals and shadow cards from it and the
 * profile. The goal buttons answer with a toast that says what earns the star, while `Play` counts
 * the visit and fades to the city's scene. The city is looked up afresh through `CurrentCity` on
 * each use, so a current city must be set before the popup is made.
 */
#include "progression/city/city_stats.h"

#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/events/fb_keys.h"
#include "core/record/player_profile.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "core/toast/powerup_toast.h"
#include "core/transition/scene_transition.h"
#include "platform/engine/engine.h"
#include "progression/city/city_progress.h"
#include "progression/collection/collection_item.h"

namespace bingo::progression {
namespace {

using core::PlayerProfile;
using core::StarType;

// Checks the city and its model together, which lets `CurrentModel` dereference without a test of
// its own. Without either it throws.
core::UsersCity& CurrentCity() {
  core::UsersCity* city = PlayerProfile::Instance->CurrentCityClicked();
  if (!city || !city->GetCityModel()) throw std::logic_error("the city popup needs a current city");
  return *city;
}

const core::CityModel& CurrentModel() { return *CurrentCity().GetCityModel(); }

template <class... Args>
void Toast(fmt::format_string<Args...> format, Args&&... args) {
  Scene::Find<core::PowerupToast>()->ShowCommonMessageToast(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void CityStats::Awake() {
  OnClick(Find("Play"), [this] { Play(); });
  OnClick(Find("Bingos"), [this] { BingoClicked(); });
  OnClick(Find("FourCorners"), [this] { FourCornerClicked(); });
  OnClick(Find("ShadowCardsStat"), [this] { ShadowCardClicked(); });
  OnClick(Find("PuzzlePieces"), [this] { PuzzlePieceClicked(); });
  OnClick(Find("Complete"), [this] { CompleteClicked(); });

  const core::UsersCity& city = CurrentCity();
  node().Set("cityId", city.GetModelId());
  collectionItem = GetCollectionItemByCityModelId(city.GetModelId());
  // Stops here because the pictures below and `ShowShadowCards` read `collectionItem` without a
  // check. The buttons are wired by then, but the popup stays unfilled.
  if (!collectionItem) return Log::Fault("no collection record for city {}", city.GetModelId());
  Find("Icon").SetPicture(collectionItem->iconUnlocked);
  Find("CityTitle").SetPicture(collectionItem->titleUnlocked);
  Find("CallerName").SetText(collectionItem->itemName);
  Find("Difficulty").SetText(city.GetDifficulty());
  ShowGoals(city);
  ShowShadowCards(city);
}

void CityStats::OnEnable() {
  core::SoundManager::Instance->PlayCitySelectSound(
      fmt::format("Cities/{}/voice/select", CurrentModel().GetId()));
}

// Text and mark have different sources: the fraction comes from the city, the earned mark from the
// saved star record. A goal can thus read as full before its star is recorded.
void CityStats::ShowGoals(const core::UsersCity& city) const {
  const auto& record = PlayerProfile::Instance->starSetJson;
  const auto show = [&](std::string_view goal, StarType star, const std::string& text) {
    Find(goal).SetText(text);
    Find(goal).Set("earned", record.WasStarEarned(city.GetModelId(), star));
  };
  const double percentage = city.GetPercentageOfCityCompleted();
  show("Bingos", StarType::BINGOS, city.GetBingosCompletedAsFraction());
  show("FourCorners", StarType::FOUR_CORNERS, city.GetFourCornerBingosCompletedAsFraction());
  show("ShadowCardsStat", StarType::SHADOW_CARDS, city.GetShadowCardsCompletedAsAFraction());
  show("PuzzlePieces", StarType::PUZZLE_PIECES, PuzzleFraction(city.GetModelId()));
  // The percentage runs to 100 but the fill to 1: 37.5 shows "37.5% Complete" and fills 0.375. The
  // g format drops trailing zeros, so 40 reads "40%".
  show("Complete", StarType::ALL_COLLECTED, fmt::format("{:g}% Complete", percentage));
  Find("Complete").SetFill(static_cast<float>(percentage / 100));
}

void CityStats::ShowShadowCards(const core::UsersCity& city) const {
  const std::vector<Node> slots = Find("ShadowCards").Children();
  const std::vector<int>& ids = city.GetCityModel()->GetShadowCardIds();
  // Card ids, slots and the record's two picture lists are matched by position. Surplus ids or
  // slots are left alone, but a picture list shorter than the slots in use throws at `at(i)`.
  for (std::size_t i = 0; i < std::min(ids.size(), slots.size()); ++i) {
    const core::ShadowCardModel* card = core::GameConfig::Instance->GetShadowCardModel(ids[i]);
    // An id without a model leaves its slot as it was; the later cards keep their places.
    if (!card) continue;
    const int copies = city.ShadowCardCollectionCount(ids[i]);
    slots[i].SetPicture((copies > 0 ? collectionItem->cardsUnlocked : collectionItem->cardsLocked).at(i));
    if (copies > 0) slots[i].Find("Name").SetText(card->GetName());
    // No copies show the locked picture, one shows the card without a counter, and three show it
    // with "3".
    slots[i].Find("Counter").SetActive(copies > 1);
    slots[i].Find("Counter/Text").SetText(std::to_string(copies));
  }
}

void CityStats::Play() {
  // Play goes on while the scene fades, so a second click would count another visit and start
  // another fade. The flag lets only the first through.
  if (std::exchange(leaving_, true)) return;
  constexpr int kTutorialGames = 2;
  PlayerProfile& profile = *PlayerProfile::Instance;
  CurrentCity().IncrementTimesVisited();
  core::EventManager::TriggerUpdateListValueEvent(core::FBKeys::CITIES_VISITED_COUNT,
                                                  profile.CitiesVisitedCount);
  // True at 0 or 1 games played and false from 2 on. It is set before the fade so that the next
  // scene finds it ready.
  core::GameStats::TutorialGame = profile.TotalGames < kTutorialGames;
  core::SoundManager::Instance->PlayClickSound();
  core::SceneTransition::FadeTo(profile.GetCurrentCityScene());
}

void CityStats::PuzzlePieceClicked() {
  // The toasts read their figures from the city's model at the click, so they follow the
  // configuration.
  Toast("Get all {} Puzzle Pieces to receive a Star!",
        core::SavedPuzzleJson::GetPieceCountFromLevel(CurrentModel().GetId()));
}

void CityStats::BingoClicked() {
  Toast("Win {} bingos to receive a Star!", CurrentModel().GetMaxAmountOfTotalBingosToComplete());
}

void CityStats::FourCornerClicked() {
  Toast("Win {} Four-Corner-Bingo(s) to receive a Star!",
        CurrentModel().GetMaxAmountOfFourCornerBingosToComplete());
}

void CityStats::ShadowCardClicked() {
  Toast("Get all {} Shadow Cards to receive a Star!", CurrentModel().GetMaxAmountOfShadowCardsToComplete());
}

void CityStats::CompleteClicked() { Toast("Complete level to receive a Star!"); }

void CityStats::SetUpScaler() {
  // A scene without a ScreenFit leaves the popup at its own size.
  if (const auto fit = Scene::Find<core::ScreenFit>()) fit->ScaleRectTransform(node());
}

}  // namespace bingo::progression
