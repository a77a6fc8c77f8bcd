/*
 * Counts a player's bingos and cards in one city and measures them against the targets in the
 * city's config entry. That entry may be absent, so the answers have a fallback: an empty
 * difficulty, a target of 0 in the fractions, 0 percent, no power-up. Card updates call
 * EnsureShadowCard first, so that there is an entry to change.
 */
#include "core/record/users_city.h"

#include <fmt/core.h>

#include <cmath>

#include "core/common/find_by.h"
#include "core/config/game_config.h"
#include "core/record/game_factory.h"

namespace bingo::core {
namespace {

std::string Fraction(int count, const CityModel* city, int CityModel::*target) {
  return fmt::format("{}/{}", count, city ? city->*target : 0);
}

// 3 of 10 gives 30 and 12 of 10 gives 100, so extra bingos cannot make up for missing pieces. The
// test for 0 matters only for a negative count, which would otherwise be divided by it.
double PercentOf(int count, int target) {
  return count >= target || target == 0 ? 100 : static_cast<double>(count) / target * 100;
}

}  // namespace

// With the default rounding mode 0.125 becomes 12.5, then 12, then 0.12.
double RoundPercentage(double percentage) { return std::nearbyint(percentage * 100) / 100; }

// Null for kinds that are not counted here, which both callers take as nothing to do.
int* UsersCity::Counter(Enumerators::bingoType kind) {
  if (kind == Enumerators::bingoType::Normal) return &totalBingoCount;
  return kind == Enumerators::bingoType::FourCorner ? &fourCornerBingoCount : nullptr;
}

void UsersCity::IncrementBingoCount(Enumerators::bingoType kind, int amount) {
  if (int* counter = Counter(kind)) AddTo(*counter, amount);
}

void UsersCity::SetBingoCount(Enumerators::bingoType kind, int amount) {
  if (int* counter = Counter(kind)) *counter = amount;
}

int UsersCity::ShadowCardCollectionCount(int cardId) const {
  const UsersShadowCard* card = FindBy(usersShadowCards, &UsersShadowCard::modelId, cardId);
  return card ? card->collectionCount : 0;
}

void UsersCity::EnsureShadowCard(int cardId) {
  // GetAmountOfShadowCards counts entries, so a second one for the same id would count the card
  // twice.
  if (!FindBy(usersShadowCards, &UsersShadowCard::modelId, cardId)) {
    usersShadowCards.push_back(GameFactory::CreateNewUserShadowCard(cardId));
  }
}

void UsersCity::ShadowCardCollected(int cardId, int amount) {
  EnsureShadowCard(cardId);
  // Goes through the whole list, so that entries sharing an id, as a stored list might hold,
  // change together.
  for (UsersShadowCard& card : usersShadowCards) {
    if (card.modelId == cardId) AddTo(card.collectionCount, amount);
  }
}

void UsersCity::UpdateShadowCard(int cardId, int count) {
  EnsureShadowCard(cardId);
  for (UsersShadowCard& card : usersShadowCards) {
    if (card.modelId == cardId) card.collectionCount = count;
  }
}

const CityModel* UsersCity::GetCityModel() const { return GameConfig::Instance->GetCityModel(cityModelId); }

std::string UsersCity::GetDifficulty() const {
  const CityModel* city = GetCityModel();
  return city ? city->GetDifficulty() : std::string();
}

std::string UsersCity::GetBingosCompletedAsFraction() const {
  return Fraction(totalBingoCount, GetCityModel(), &CityModel::MaxAmountOfTotalBingosToComplete);
}

std::string UsersCity::GetShadowCardsCompletedAsAFraction() const {
  return Fraction(GetAmountOfShadowCards(), GetCityModel(), &CityModel::MaxShadowCardsToComplete);
}

std::string UsersCity::GetFourCornerBingosCompletedAsFraction() const {
  return Fraction(fourCornerBingoCount, GetCityModel(), &CityModel::MaxFourCornerBingosToComplete);
}

double UsersCity::GetPercentageOfCityCompleted() const {
  const CityModel* city = GetCityModel();
  if (!city) return 0;
  // Four equal parts: 3 of 10 bingos with the rest complete gives (100 + 100 + 30 + 100) * 0.25 =
  // 82.5.
  const double parts = PercentOf(GetAmountOfShadowCards(), city->MaxShadowCardsToComplete) +
                       PercentOf(fourCornerBingoCount, city->MaxFourCornerBingosToComplete) +
                       PercentOf(totalBingoCount, city->MaxAmountOfTotalBingosToComplete) +
                       PercentOf(SavedPuzzle.GetPiecesFound(), city->MaxAmountOfPuzzlePieces);
  return RoundPercentage(parts * 0.25);
}

bool UsersCity::HasUnlockedPassivePowerup() const {
  const CityModel* city = GetCityModel();
  // Only the bingo target counts; cards, corners and pieces may be unfinished.
  return city && totalBingoCount >= city->MaxAmountOfTotalBingosToComplete;
}

}  // namespace bingo::core
