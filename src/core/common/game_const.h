// Numbers and store product identifiers that the whole game shares.
#pragma once

#include <cstdint>

namespace bingo::core {

// Gathers fixed numbers and identifiers as static members, so they are used without an object.
// They are compile-time constants except IS_DEBUG, a variable that DebugLog reads on each call, so
// it can be switched during a run.
struct GameConst {
  static constexpr int ROW = 5;
  static constexpr int COL = 5;
  static constexpr int SUITE_B = 0;
  static constexpr int SUITE_I = 1;
  static constexpr int SUITE_N = 2;
  static constexpr int SUITE_G = 3;
  static constexpr int SUITE_O = 4;
  // Five suites of 15 numbers make 75 in all.
  static constexpr int SUITE_COUNT = 15;  // numbers to a column

  // Extra progress lines from the online code.
  static inline bool IS_DEBUG = true;

  static constexpr int MAX_PASSIVE_POWER_UP = 7;
  // Agrees with Enumerators::City, whose cities are numbered 0 to 6.
  static constexpr int MAX_LEVELS = 7;  // regular cities
  // CityModel::Read checks each city's ShadowCardIds against this count, so a change here needs a
  // matching change in the configuration.
  static constexpr int SHADOW_CARD_PER_LEVEL = 3;
  // Separate from GameConfig::bonusSquareRewardInCoins, which comes from the configuration;
  // changing one does not change the other.
  static constexpr int BONUS_SQUARE_REWARD_COIN = 5;
  static constexpr int PUZZLE_SQUARE_REWARD_COIN = 25;
  static constexpr int TREASURE_CHEST_REWARD_GEM = 1;

  // The map visit on which each hint shows.
  static constexpr int SHOW_STORE_TUTORIAL_COUNT = 4;
  static constexpr int SHOW_FRIEND_TUTORIAL_COUNT = 6;
  static constexpr int SHOW_YOU_TUTORIAL_COUNT = 8;

  static constexpr int MAX_GEMS = 9999;
  static constexpr int MAX_AMOUNT_OF_FREE_SPINS = 3;

  static constexpr const char* COIN_PACK1 = "com.zozovadorudazu.coinpack1";
  static constexpr const char* COIN_PACK2 = "com.zozovadorudazu.coinpack2";
  static constexpr const char* COIN_PACK3 = "com.zozovadorudazu.coinpack3";
  static constexpr const char* COIN_PACK4 = "com.zozovadorudazu.coinpack4";
  static constexpr const char* COIN_PACK5 = "com.zozovadorudazu.coinpack5";
  static constexpr const char* COIN_PACK6 = "com.zozovadorudazu.coinpack6";
  static constexpr const char* OFFER_PACK1 = "com.zozovadorudazu.offerpack1";
  static constexpr const char* POPUP_OFFER_PACK1 = "com.zozovadorudazu.popupoffer1";
  static constexpr const char* POPUP_OFFER_PACK2 = "com.zozovadorudazu.popupoffer2";
  static constexpr const char* POPUP_OFFER_PACK3 = "com.zozovadorudazu.popupoffer3";
  static constexpr const char* POPUP_OFFER_PACK4 = "com.zozovadorudazu.popupoffer4";
  static constexpr const char* MULTI_SPIN = "com.zozovadorudazu.multispin";
  static constexpr int OFFER_PACK1_COINS = 6000;
  static constexpr int OFFER_PACK1_GEMS = 50;

  // In milliseconds.
  static constexpr std::int64_t DAILY_REWARD_INTERVAL = 604'800'000;
  // 60 x 60 x 1,000 ms, which is one hour.
  static constexpr std::int64_t DAILY_SPIN_INTERVAL = 3'600'000;
  // 3 x 86,400,000 ms, which is three days.
  static constexpr std::int64_t SPECIAL_OFFER_INTERVAL = 259'200'000;

  static constexpr int CASINO_SLOT_COST = 200;
  static constexpr int MaxStarCountLevel = 5;
};

}  // namespace bingo::core
