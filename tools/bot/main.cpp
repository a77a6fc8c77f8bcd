// bingo-bot: a player who never pays, round after round, and how the game's pace treats them.
//   bingo-bot [--rounds N] [game options...]
#include <cstdio>

#include "bot/bot.h"
#include "core/record/player_profile.h"
#include "platform/engine/log.h"

namespace {

using namespace bingo;

int rounds = 12;

// The first round after which the measure holds; 0 when it never did.
struct Milestones {
  int levelUp = 0;
  int secondCity = 0;
  int seventhCity = 0;
  int allStars = 0;
  // The last round that the welcome gift paid for, before the player first had to wait for coins.
  int welcomeRounds = 0;
};

std::string Round(int round) { return round > 0 ? std::to_string(round) : "not yet"; }

int Play(const app::Options& options) {
  bot::Bot bot(options);
  Milestones reached;
  constexpr int kAllStars = 5 * 7;
  for (int round = 1; round <= rounds; ++round) {
    const bot::PlayedRound played = bot.PlayOneRound();
    const core::PlayerProfile& player = *core::PlayerProfile::Instance;
    const int cities = static_cast<int>(player.ownedCities.size());
    fmt::print(
        "{} city {} cards {} cost {} won {} claims {} pu {} coins {} gems {} lvl {} cities {} stars {}\n",
        round, played.city, played.cards, played.cost, played.winnings, played.claims, played.powerups,
        bot.Coins(), bot.Gems(), bot.Level(), cities, player.StarCount);
    std::fflush(stdout);
    if (!reached.levelUp && bot.Level() > 1) reached.levelUp = round;
    if (!reached.secondCity && cities >= 2) reached.secondCity = round;
    if (!reached.seventhCity && cities >= 7) reached.seventhCity = round;
    if (!reached.allStars && player.StarCount >= kAllStars) reached.allStars = round;
    if (bot.waitsForCoins == 0) reached.welcomeRounds = round;
  }

  // Broke, an hour later: does one free spin pay for a card?
  core::PlayerProfile::Instance->Coins = 0;
  bot.Rest(3600);
  const bool spun = bot.TakeFreeSpin();
  const int afterSpin = bot.Coins();

  fmt::print("\n| measure | goal | measured |\n|---|---|---|\n");
  fmt::print("| rounds that the welcome gift pays for | at least 5 | {}{} |\n", reached.welcomeRounds,
             bot.waitsForCoins == 0 ? " (never short)" : "");
  fmt::print("| round that brings the first level-up | 1 | {} |\n", Round(reached.levelUp));
  fmt::print("| round after which the second city is open | at most 10 | {} |\n", Round(reached.secondCity));
  fmt::print("| round after which the seventh city is open | at most 250 | {} |\n",
             Round(reached.seventhCity));
  fmt::print("| round after which every star is earned | any | {} |\n", Round(reached.allStars));
  fmt::print("| coins after one free spin with none | at least one card ({}) | {}{} |\n", bot.CheapestCard(),
             afterSpin, spun ? "" : " (no free spin on offer)");
  fmt::print("| days, hours waited for coins | | {}, {} |\n", bot.days, bot.waitsForCoins);
  return Log::FaultCount() == 0 ? 0 : 1;
}

void TakeOwnOptions(std::vector<std::string>& arguments) {
  rounds = app::TakeCount(arguments, "--rounds").value_or(rounds);
}

}  // namespace

int main(int argc, char** argv) {
  constexpr app::Program program{"bingo-bot", true,
                                 R"(  --rounds N     the rounds to play before the free spin (default: 12)

Plays round after round as a player who never pays: a line a round, then a table of the game's pace.
)",
                                 TakeOwnOptions};
  return app::RunProgram(argc, argv, program, Play);
}
