// Which deal greets the player after a start.
#pragma once

namespace bingo::shell {

enum class StartupDeal { None, NewPlayer, WelcomeBack };

constexpr StartupDeal StartupDealAfter(int totalGames) {
  if (totalGames <= 7 && totalGames % 2 == 1) return StartupDeal::NewPlayer;
  return totalGames % 3 == 1 ? StartupDeal::WelcomeBack : StartupDeal::None;
}

}  // namespace bingo::shell
