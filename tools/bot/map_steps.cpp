/*
 * Works the map screen by the names of its controls: an errand taps a button, gives the panel a
 * moment to come to rest, reads figures from the visible nodes and closes what it opened.
 * SettleOnMap is the shared way back after steps that may bring up dialogues or another map. The
 * two shopping errands go through OpenStore, Purchase and CloseStore in that order, and skip the
 * rest when the store cannot be opened.
 */
#include "bot/map_steps.h"

#include <map>

#include "platform/engine/engine.h"

namespace bingo::bot {
namespace {

// Long enough for a panel to slide, or a counter to come to rest.
constexpr double kMoment = 1.5;

std::string Tile(std::string_view page, int index) { return fmt::format("{}/Scroll View/{}", page, index); }

}  // namespace

void MapSteps::SettleOnMap() {
  WaitForScene("Map");
  int calmLooks = 0;
  WaitUntil(
      "a map with nothing in the way",
      [&] {
        game->Wait(kMoment);
        const bool busy = TryTap("Collect") || TryTap("DialoguePanel/Layer") || TryTap("Close");
        // A look is calm when nothing had to be tapped away and City0 or ReturnToMainMap is within
        // reach; any other look starts the count again. Four calm looks in a row, each after 1.5
        // seconds, leave a late dialogue time to show up.
        calmLooks = !busy && game->CanTap("City0") + game->CanTap("ReturnToMainMap") > 0 ? calmLooks + 1 : 0;
        return calmLooks == 4;
      },
      120);
}

std::vector<OpenCity> MapSteps::OpenCities() {
  // The key puts the world's cities before the season's, each by id, and lets a marker seen at
  // several scroll positions update one entry. The season's map may still be showing on return, so
  // a caller picks its side with ShowSeason.
  std::map<std::pair<bool, int>, OpenCity> cities;
  for (const bool season : {false, true}) {
    if (season && !game->CanTap("SeasonalMap")) break;
    ShowSeason(season);
    // The road keeps markers only near what is in view, so it is scrolled down to its start; an open city
    // shows its stats.
    for (int turn = 0, unchanged = 0; turn < 40 && unchanged < 4; ++turn) {
      const std::size_t known = cities.size();
      for (const Node& marker : game->See("ScrollView/Cities").node.Children()) {
        const Node stats = marker.TryFind("Stats");
        if (!stats || !stats.ActiveInHierarchy()) continue;
        const int id = marker.Get<int>("cityId");
        cities[{season, id}] = {id, marker.Find("StarParent").Get<int>("earned"), season};
      }
      // One turn without a new city is not yet the end, as markers can be far apart; four in a row
      // are taken as the end, and forty turns are the limit.
      unchanged = cities.size() == known ? unchanged + 1 : 0;
      game->TurnWheel(-4, "MapCanvas/ScrollView");
      game->Wait(0.2);
    }
  }
  std::vector<OpenCity> road;
  for (const auto& [key, city] : cities) road.push_back(city);
  return road;
}

void MapSteps::ShowSeason(bool season) {
  if (TryTap(season ? "SeasonalMap" : "ReturnToMainMap")) SettleOnMap();
}

void MapSteps::TakeDailyBonus() {
  if (TryTap("DailyBonus")) SettleOnMap();
}

bool MapSteps::TakeFreeSpin() {
  if (!game->CanTap("DailySpin") || game->Text("DailySpin/Text") != "Free Spin") return false;
  Tap("DailySpin");
  Tap("Wheel/Spin");
  WaitToSee("Wheel/Win");
  // The win has to be seen before its absence means anything: waiting only for it to be gone would
  // succeed before the wheel had stopped.
  WaitUntil("the prize", [&] { return !game->Sees("Wheel/Win"); });
  game->Wait(kMoment);
  Tap("Wheel/Close");
  game->Wait(kMoment);
  return true;
}

int MapSteps::CollectAwards() {
  if (!game->Sees("You/Notification") || !TryTap("Bottombar/You/Image")) return 0;
  game->Wait(kMoment);
  int collected = 0;
  if (game->Sees("AwardNotification")) {
    Tap("Tabs/Awards");
    game->Wait(kMoment);
    for (const Node& row : game->See("Awards/List").node.Children()) {
      if (!row.TryFind("UnLocked") || !row.Interactable()) continue;
      game->Tap(row);
      // A full purse keeps the award for later.
      if (TryTap("LimitPopup/OK")) break;
      ++collected;
    }
    game->Wait(kMoment);
  }
  Tap("UserProfile/Close");
  game->Wait(kMoment);
  return collected;
}

void MapSteps::OpenChests() {
  // Signs are tried from 0 upwards, and the first that cannot be tapped ends the errand.
  for (int sign = 0; TryTap(fmt::format("MilestoneSign{}", sign)); ++sign) {
    game->Wait(kMoment);
    for (int chest = 0; chest < 4; ++chest)
      TryTap(fmt::format("Chest{}/ChestSection/Right/OpenButton", chest));
    Tap("Frame/Close");
    game->Wait(kMoment);
  }
}

void MapSteps::BuyGems(int budget) {
  if (!OpenStore("Gems")) return;
  // The packs run from the cheapest, named by their place in the whole shop.
  std::string dearest;
  for (const Node& pack : game->See("GemPage/Scroll View").node.Children()) {
    const std::string tile = Tile("GemPage", std::stoi(pack.Name()));
    // Rising prices let the first pack over budget end the search. With prices of 100, 300 and 900
    // and a budget of 500, the second is bought; if even the first costs too much, dearest stays
    // empty and nothing is.
    if (Figure(tile + "/Purchase") > budget) break;
    dearest = tile;
  }
  if (!dearest.empty()) Purchase(dearest);
  CloseStore();
}

void MapSteps::RestockPowerups(int budget) {
  if (!OpenStore("Items")) return;
  for (int kind = 0; game->Sees(Tile("PowerupPage", kind)); ++kind) {
    const std::string tile = Tile("PowerupPage", kind);
    const int price = Figure(tile + "/Purchase");
    // A pack that is too dear is passed over, not the end of the search. With 40 gems and packs at
    // 25, 20 and 10, all run out, the first leaves 15, the second is skipped and the third leaves
    // 5.
    if (Figure(tile + "/Inventory") > 0 || price > budget) continue;
    Purchase(tile);
    budget -= price;
  }
  CloseStore();
}

bool MapSteps::OpenStore(const std::string& tab) {
  if (!TryTap("Bottombar/Srore")) return false;
  game->Wait(kMoment);
  Tap("Tabs/" + tab);
  game->Wait(kMoment);
  return true;
}

void MapSteps::Purchase(const std::string& tile) {
  Tap(tile + "/Purchase");
  game->Wait(kMoment);
  Tap("OK");
  game->Wait(kMoment);
}

void MapSteps::CloseStore() {
  Tap("Store/Panel/Close");
  game->Wait(kMoment);
}

}  // namespace bingo::bot
