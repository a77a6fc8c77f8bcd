// A player who goes by the screen, takes the free rewards, buys what they can afford and never pays.
#pragma once

#include <map>
#include <random>

#include "bot/map_steps.h"
#include "bot/round_steps.h"

namespace bingo::bot {

struct Habits {
  // After that many the game is put away until the same time next day.
  int roundsADay = 10;
  // The share of called numbers that are overlooked for good, once the tutorial's rounds are over.
  double missRate = 0.02;
};

struct PlayedRound {
  int city = 0;
  int cards = 0;
  int cost = 0;
  // Coins collected at the end.
  int winnings = 0;
  int claims = 0;
  int powerups = 0;
  bool charm = false;
};

class Bot : public MapSteps, public RoundSteps {
 public:
  // Starts the game, on whatever record its data folder holds, and waits for the map.
  explicit Bot(const app::Options& options, Habits habits = {});

  // From the map to the map: the errands, the choice of a city, a round and its rewards.
  PlayedRound PlayOneRound();
  // Puts the game away for that long.
  void Rest(double seconds);
  // The lowest price of one card seen on a ticket page so far; 0 before the first.
  int CheapestCard() const;

  // So far.
  int rounds = 0;
  int days = 1;
  int awards = 0;
  int waitsForCoins = 0;

 private:
  void RunErrands();
  void Shop();
  OpenCity ChooseCity();
  // False, and back on the map, when not even one card can be paid for.
  bool TakeSeat(PlayedRound& round);
  void ChooseCharm(PlayedRound& round);
  void PlayCards(PlayedRound& round);
  void TendCard(int ticket, int number);
  bool UsePowerup();

  Habits habits_;
  std::minstd_rand dice_;
  DateTime dayStart_;
  // By city, as seen on its ticket page.
  std::map<int, int> cardPrices_;
  int starsAtLastChests_ = 0;
  bool outOfPowerups_ = false;
};

}  // namespace bingo::bot
