// The one place where a balance, its total and its maximum change and are announced.
#pragma once

namespace bingo::shell {

enum class Currency { Coins, Gems };

int BalanceOf(Currency currency);
void ChangeBalance(Currency currency, int amount, bool gain);

}  // namespace bingo::shell
