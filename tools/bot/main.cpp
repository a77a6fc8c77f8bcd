#include "bot/bot.h"
#include "platform/engine/log.h"

int main(int argc, char** argv) {
  using namespace bingo;
  return app::RunProgram(argc, argv, true, [](const app::Options& options) {
    bot::Bot bot(options);
    for (int round = 1; round <= 12; ++round) {
      const bot::PlayedRound played = bot.PlayOneRound();
      fmt::print("{} city {} cards {} cost {} won {} claims {} pu {} coins {} gems {} lvl {}\n", round,
                 played.city, played.cards, played.cost, played.winnings, played.claims, played.powerups,
                 bot.Coins(), bot.Gems(), bot.Level());
    }
    return Log::FaultCount() == 0 ? 0 : 1;
  });
}
