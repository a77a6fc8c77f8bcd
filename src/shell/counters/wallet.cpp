/*
 * Changes coins and gems by one shared path: a table names the record fields, event keys and
 * achievement of each currency, and ChangeBalance works on whichever account it is given. Values
 * live in the player profile, which must exist before any call here.
 */
#include "shell/counters/wallet.h"

#include "core/common/saturate.h"
#include "core/events/event_manager.h"
#include "core/record/player_profile.h"

namespace bingo::shell {
namespace {

using core::AchievementType;
using core::EventManager;
using core::FBKeys;
using core::PlayerData;
using core::PlayerProfile;

// Pairs a field of the record with the key under which its changes are announced, so that the two
// cannot drift apart.
struct Entry {
  int PlayerData::*field;
  const char* key;
};

struct Account {
  Entry balance;
  Entry total;
  Entry maximum;
  AchievementType achievement;
};

constexpr Account kCoins{{&PlayerData::Coins, FBKeys::COINS},
                         {&PlayerData::TotalCoins, FBKeys::TOTAL_COINS},
                         {&PlayerData::MaxCoins, FBKeys::MAX_COINS},
                         AchievementType::TOTAL_COINS_HELD};
constexpr Account kGems{{&PlayerData::Gems, FBKeys::GEMS},
                        {&PlayerData::TotalGems, FBKeys::TOTAL_GEMS},
                        {&PlayerData::MaxGems, FBKeys::MAX_GEMS},
                        AchievementType::TOTAL_GEMS_HELD};

const Account& AccountOf(Currency currency) { return currency == Currency::Coins ? kCoins : kGems; }
// The first star applies before .*, so this is the profile's own field, returned by reference for
// writing.
int& ValueOf(const Entry& entry) { return *PlayerProfile::Instance.*entry.field; }
void Publish(const Entry& entry) { EventManager::TriggerUpdateIntValueEvent(entry.key, ValueOf(entry)); }

}  // namespace

int BalanceOf(Currency currency) { return ValueOf(AccountOf(currency).balance); }

void ChangeBalance(Currency currency, int amount, bool gain) {
  const Account& account = AccountOf(currency);
  int& balance = ValueOf(account.balance);
  if (gain) {
    core::AddTo(balance, amount);
    // The total grows by gains only; spending leaves it as it is.
    core::AddTo(ValueOf(account.total), amount);
    Publish(account.balance);
    Publish(account.total);
    EventManager::TriggerAchievement(account.achievement);
  } else {
    balance = core::SaturatingSubtract(balance, amount);
    Publish(account.balance);
  }
  // Tested after the balance has moved. With balance 100 and maximum 120, a gain of 50 lifts both
  // to 150; spending 30 then leaves the maximum at 150.
  if (ValueOf(account.maximum) < balance) {
    ValueOf(account.maximum) = balance;
    Publish(account.maximum);
  }
}

}  // namespace bingo::shell
