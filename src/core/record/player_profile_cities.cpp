// The record's cities: ownership, the current one, and the statistics over them.
#include <algorithm>
#include <utility>

#include "core/common/find_by.h"
#include "core/config/game_config.h"
#include "core/record/player_profile.h"

namespace bingo::core {
namespace {

// Keeps the owned cities in two lists, regular and seasonal, and answers questions by city id or
// over a whole list. Lookups by id try the regular list first and then the seasonal one, and a
// city that is not owned counts as 0. The current city is held as an id and looked up at each use,
// so the bingo updates go through that lookup and do nothing when no city is current. The totals
// and favourites cover the regular cities only. Apart from clearing the newly unlocked flag,
// changes made here are not saved by these methods.
template <class Count>
int Sum(const std::deque<UsersCity>& cities, Count count) {
  int total = 0;
  for (const UsersCity& city : cities) AddTo(total, std::invoke(count, city));
  return total;
}

// Lets the per-city getters pass on a lookup's result unchecked: a null city counts as 0.
int CountOf(const UsersCity* city, int (UsersCity::*count)() const) { return city ? (city->*count)() : 0; }

// Among equals, the first in the range wins.
template <class Iterator>
const CityModel* MostVisited(Iterator first, Iterator last) {
  const auto best = std::max_element(first, last, [](const UsersCity& a, const UsersCity& b) {
    return a.GetAmountOfTimesVisited() < b.GetAmountOfTimesVisited();
  });
  // For an empty range max_element returns its end, which must not be dereferenced.
  return best == last ? nullptr : best->GetCityModel();
}

}  // namespace

// The list is a deque, so adding at the back leaves references and pointers to the cities already
// in it valid.
UsersCity& PlayerProfile::AddUsersCity(UsersCity city) { return ownedCities.emplace_back(std::move(city)); }

UsersSeasonalCity& PlayerProfile::AddSeasonalUsersCity(UsersSeasonalCity city) {
  return ownedSeasonalCities.emplace_back(std::move(city));
}

UsersCity* PlayerProfile::GetLastUnlockedCity() {
  return ownedCities.empty() ? nullptr : &ownedCities.back();
}

const UsersCity* PlayerProfile::GetUsersCityByModelId(int id) const {
  if (const UsersCity* city = FindBy(ownedCities, &UsersCity::GetModelId, id)) return city;
  return FindBy(ownedSeasonalCities, &UsersCity::GetModelId, id);
}

UsersCity* PlayerProfile::GetUsersCityByModelId(int id) {
  // Shares the const lookup. The cast removes only the const that as_const added to this call.
  return const_cast<UsersCity*>(std::as_const(*this).GetUsersCityByModelId(id));
}

UsersSeasonalCity* PlayerProfile::GetSeasonalOwnedCityByModelId(int id) {
  return FindBy(ownedSeasonalCities, &UsersCity::GetModelId, id);
}

void PlayerProfile::SetNewOnlockedFlagToFalse(int id) {
  bool reached = false;
  for (auto city = ownedCities.rbegin(); city != ownedCities.rend(); ++city) {
    // The walk runs from the newest city to the oldest, and once the id is met every further city
    // is cleared too. With cities 0, 1, 2 in order of unlocking, id 1 clears 1 and 0 and leaves 2.
    // An id that is not in the regular list clears nothing, but the save still follows.
    reached = reached || city->GetModelId() == id;
    if (reached) city->SetNewlyUnlockedFlag(false);
  }
  SaveUserToMemory();
}

int PlayerProfile::GetLevelBingos(int id) const {
  return CountOf(GetUsersCityByModelId(id), &UsersCity::GetTotalBingosCount);
}

int PlayerProfile::GetLevelFourCornerBingos(int id) const {
  return CountOf(GetUsersCityByModelId(id), &UsersCity::GetFourCornerBingoCount);
}

int PlayerProfile::GetLevelShadowCardUnlocked(int id) const {
  return CountOf(GetUsersCityByModelId(id), &UsersCity::GetAmountOfShadowCards);
}

int PlayerProfile::GetUserCityShadowcardCount(int cityId, int cardId) const {
  int count = 0;
  // Neither walk stops at a match, so the last match gives the count, and a seasonal city is
  // looked at after the regular ones.
  const auto take = [&](const UsersCity& city) {
    if (city.GetModelId() == cityId) count = city.ShadowCardCollectionCount(cardId);
  };
  std::for_each(ownedCities.begin(), ownedCities.end(), take);
  std::for_each(ownedSeasonalCities.begin(), ownedSeasonalCities.end(), take);
  return count;
}

void PlayerProfile::IncreaseUserCityShadowcardCount(int cityId, int cardId, int amount) {
  // A regular city takes the amount alone. The seasonal list is reached only when no regular city
  // has this id, and there every match receives it.
  if (UsersCity* city = FindBy(ownedCities, &UsersCity::GetModelId, cityId)) {
    city->ShadowCardCollected(cardId, amount);
    return;
  }
  for (UsersCity& city : ownedSeasonalCities) {
    if (city.GetModelId() == cityId) city.ShadowCardCollected(cardId, amount);
  }
}

void PlayerProfile::SetCurrentCityClicked(int id) {
  // The regular list alone decides the type, in step with the lookup by id, which also prefers a
  // regular city.
  const bool regular = FindBy(ownedCities, &UsersCity::GetModelId, id) != nullptr;
  currentCityType_ = regular ? Enumerators::cityType::Normal : Enumerators::cityType::Seasonal;
  // An id that is not owned clears the current city instead of keeping the previous one, so later
  // bingo updates cannot land on the wrong city.
  currentCityId_ = IsCityUnlocked(id) ? std::optional(id) : std::nullopt;
}

const UsersCity* PlayerProfile::CurrentCityClicked() const {
  // Looked up afresh each time, so no pointer to a city is kept between calls.
  return currentCityId_ ? GetUsersCityByModelId(*currentCityId_) : nullptr;
}

UsersCity* PlayerProfile::CurrentCityClicked() {
  return const_cast<UsersCity*>(std::as_const(*this).CurrentCityClicked());
}

void PlayerProfile::UpdateBingoCountOfCurrentCity(int count, Enumerators::bingoType kind) {
  if (UsersCity* city = CurrentCityClicked()) city->IncrementBingoCount(kind, count);
}

void PlayerProfile::UpdateFourCornerCountOfCurrentCity(int count) {
  UpdateBingoCountOfCurrentCity(count, Enumerators::bingoType::FourCorner);
}

int PlayerProfile::GetTotalFourCornerCountBingosOfCurrentCity() const {
  return CountOf(CurrentCityClicked(), &UsersCity::GetFourCornerBingoCount);
}

int PlayerProfile::GetTotalBingos() const { return Sum(ownedCities, &UsersCity::GetTotalBingosCount); }

int PlayerProfile::GetShadowCardUnlocked() const {
  return Sum(ownedCities, &UsersCity::GetAmountOfShadowCards);
}

int PlayerProfile::GetCitiesVisited() const {
  // The lambda's true or false is added as 1 or 0, which makes the sum a count of cities.
  return Sum(ownedCities, [](const UsersCity& city) { return city.GetAmountOfTimesVisited() > 0; });
}

std::string PlayerProfile::GetFavCity() const {
  // Walks from the newest city back, so among equally visited ones the latest gives the name.
  const CityModel* city = MostVisited(ownedCities.rbegin(), ownedCities.rend());
  return city ? city->GetName() : std::string();
}

int PlayerProfile::GetFavCityId() const {
  // Walks from the oldest city on, so among equally visited ones the earliest gives the id.
  const CityModel* city = MostVisited(ownedCities.begin(), ownedCities.end());
  return city ? city->GetId() : 0;
}

int PlayerProfile::GetNumberOfCitiesCompleted() const {
  return Sum(ownedCities, [](const UsersCity& city) { return city.GetPercentageOfCityCompleted() >= 100; });
}

double PlayerProfile::GetGameCollectionCompleted() const {
  const auto configured = GameConfig::Instance->allCityModels.size();
  double sum = 0;
  for (const UsersCity& city : ownedCities) sum += city.GetPercentageOfCityCompleted();
  // Divides by the number of configured cities, not owned ones, so a city not yet owned counts as
  // 0 percent. Two owned cities at 100 and 50 out of five configured give 150 / 5 = 30. The check
  // for 0 avoids a division by zero when no city is configured.
  return configured == 0 ? 0 : RoundPercentage(sum / static_cast<double>(configured));
}

}  // namespace bingo::core
