// The errands that a player runs from the map, going only by what is on the screen.
#pragma once

#include <string>
#include <vector>

#include "bot/steps.h"

namespace bingo::bot {

struct OpenCity {
  int id = 0;
  int stars = 0;
  bool seasonal = false;
};

// Each errand starts and ends on the map with nothing open, and is skipped when its button is out of reach.
class MapSteps : public virtual Steps {
 public:
  // Hears the host out, takes a gift, turns down a deal and watches a city open.
  void SettleOnMap();

  int Coins() { return Amount("TicketCurrency/TicketCurrency"); }
  int Gems() { return Amount("Gems/Gems"); }
  int Level() { return Figure("Topbar/Level"); }
  // The unlocked cities in the road's order, then the season's.
  std::vector<OpenCity> OpenCities();
  // Switches between the world and the season.
  void ShowSeason(bool season);

  void TakeDailyBonus();
  // False when no free spin is on offer.
  bool TakeFreeSpin();
  // Answers how many it collected.
  int CollectAwards();
  void OpenChests();

  // Buys the largest gem pack that costs at most that many coins.
  void BuyGems(int budget);
  // Buys a pack of each power-up that has run out, for at most that many gems in all.
  void RestockPowerups(int budget);

 private:
  bool OpenStore(const std::string& tab);
  void Purchase(const std::string& tile);
  void CloseStore();
};

}  // namespace bingo::bot
