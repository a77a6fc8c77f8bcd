#include "bot/bot.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "room/offline_constants.h"
#include "round/pregame/charms.h"

namespace bingo::bot {
namespace {

constexpr double kHour = 3600;
constexpr int kCityStars = 5;
constexpr int kGuidedRounds = 2;
// Coins for that many full rounds are never spent on gems.
constexpr int kRoundsInReserve = 8;
// Gems are topped up below the first figure; a charm or a pack is bought only with the second to spare.
constexpr int kGemsWanted = 120;
constexpr int kGemsInReserve = 40;
// Double Win, Supercharge, Double XP.
constexpr int kFavouriteCharms[] = {4, 2, 0};

}  // namespace

Bot::Bot(const app::Options& options, Habits habits) : habits_(habits), dice_(options.seed.value_or(1)) {
  game.emplace(options);
  dayStart_ = Calendar::UtcNow();
  SettleOnMap();
}

PlayedRound Bot::PlayOneRound() {
  if (rounds > 0 && rounds % habits_.roundsADay == 0) {
    const double spent = Calendar::UtcNow().SecondsSince(dayStart_);
    // A little later each day, since the daily bonus waits a full one.
    Rest(std::max(0.0, 24.1 * kHour - spent));
    dayStart_ = Calendar::UtcNow();
    ++days;
  }
  PlayedRound round;
  for (RunErrands(); !TakeSeat(round); RunErrands()) {
    if (Coins() >= cardPrices_.begin()->second) continue;
    ++waitsForCoins;
    Rest(kHour);
  }
  PlayCards(round);

  const int coins = Coins();
  CollectRewards();
  game->Wait(2);
  TryTap("NoThanks");
  round.winnings = Coins() - coins;
  Tap("GotoMap");
  SettleOnMap();
  ++rounds;
  return round;
}

void Bot::Rest(double seconds) {
  game->SetPaused(true);
  game->MoveClock(seconds);
  game->SetPaused(false);
  SettleOnMap();
}

int Bot::CheapestCard() const {
  if (cardPrices_.empty()) return 0;
  return std::ranges::min_element(cardPrices_, {}, [](const auto& city) { return city.second; })->second;
}

void Bot::RunErrands() {
  ShowSeason(false);
  TakeDailyBonus();
  TakeFreeSpin();
  awards += CollectAwards();
  const int stars = Figure("Stars/StarCount");
  if (std::exchange(starsAtLastChests_, stars) != stars) OpenChests();
  Shop();
}

void Bot::Shop() {
  if (cardPrices_.empty()) return;
  const auto dearest =
      std::ranges::max_element(cardPrices_, {}, [](const auto& city) { return city.second; });
  const int spare = Coins() - kRoundsInReserve * room::kMaxTickets * dearest->second;
  if (Gems() < kGemsWanted && spare > 0) BuyGems(spare);
  if (outOfPowerups_ && Gems() > kGemsInReserve) RestockPowerups(Gems() - kGemsInReserve);
}

// The newest city that has stars left and where a full hand can be paid for twice. Short of coins, an older
// one that is cheaper.
OpenCity Bot::ChooseCity() {
  const std::vector<OpenCity> cities = OpenCities();
  if (cities.empty()) throw drive::DriveError("the map shows no open city");
  const int coins = Coins();
  for (const bool needsStars : {true, false}) {
    for (auto city = cities.rbegin(); city != cities.rend(); ++city) {
      const auto price = cardPrices_.find(city->id);
      const bool affordable = price == cardPrices_.end() || 2 * room::kMaxTickets * price->second <= coins;
      if (affordable && (!needsStars || city->stars < kCityStars)) return *city;
    }
  }
  return cities.front();
}

bool Bot::TakeSeat(PlayedRound& round) {
  const OpenCity city = ChooseCity();
  const int coins = Coins();
  round = {.city = city.id};
  ShowSeason(city.seasonal);
  EnterCity(city.id);
  // The first rounds buy their own cards.
  WaitUntil("cards", [&] { return Playing() || game->CanTap("Cards1"); });
  if (!Playing()) {
    game->Wait(1);
    const int price = cardPrices_[city.id] = Figure("Cards1/Unlocked/Price");
    if (coins < price) {
      Tap("Bottombar/Leave");
      Tap("Confirm");
      SettleOnMap();
      return false;
    }
    Tap(fmt::format("Cards{}", std::min(coins / price, room::kMaxTickets)));
    Tap("CardLevel/Holder/Platinum");
    Tap("ButtonContainer/Play");
    game->Wait(1);
    ChooseCharm(round);
    Tap("ButtonContainer/Play");
  }
  WaitForPlay();
  game->Wait(1);
  while (round.cards < room::kMaxTickets && game->CanTap(Tab(round.cards + 1))) ++round.cards;
  round.cost = coins - Coins();
  return true;
}

void Bot::ChooseCharm(PlayedRound& round) {
  const auto tile = [](int kind) { return "PassivePowerups/Holder/" + round::Charms().at(kind).key; };
  for (const int kind : kFavouriteCharms) {
    if (game->Sees(tile(kind) + "/Locked")) continue;
    // The last round's choice is still on.
    if (!game->See(tile(kind)).node.IsOn() && Gems() > kGemsInReserve) {
      Tap(tile(kind));
      game->Wait(1);
      TryTap("Equip");
      game->Wait(1);
    }
    break;
  }
  round.charm = game->Sees("Total/Gems");
}

void Bot::PlayCards(PlayedRound& round) {
  while (const int number = NextBall()) {
    for (int ticket = 1; ticket <= round.cards && Playing(); ++ticket) TendCard(ticket, number);
    round.powerups += UsePowerup();
  }
  round.claims = claims;
}

// Turns to a card only when its tab blinks or shows a line.
void Bot::TendCard(int ticket, int number) {
  const Node tab = game->See(Tab(ticket)).node;
  if (tab.Get<bool>("judged") || !(tab.AnimatorEnabled() || tab.Get<bool>("hasLine"))) return;
  const bool missed = rounds >= kGuidedRounds && dice_() < habits_.missRate * dice_.max();
  ShowTicket(ticket);
  if (!missed) Daub(number);
  if (BingoBegs() && TryTap("BingoButton")) ++claims;
}

bool Bot::UsePowerup() {
  if (!Playing()) return false;
  if (!game->Sees("Cooling")) outOfPowerups_ = !game->Sees("NextPowerup/Image");
  const bool charged = game->Sees("PowerupPriceHolder") && game->See("PowerupButton").node.Fill() >= 1;
  return charged && Gems() >= Figure("PowerupPriceHolder/Price") && TryTap("PowerupButton");
}

}  // namespace bingo::bot
