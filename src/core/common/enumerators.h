// Small shared enumerations. Saves and the configuration hold their numbers: never renumber them.
#pragma once

namespace bingo::core {

struct Enumerators {
  // What a rewarded advertisement pays.
  enum class RewardType { None, Coins, Gems, Spin };
  // How the lucky wheel's next spin is paid.
  enum class SpinType { None, Free, Ads, Purchase };
  enum class StoreTab { Coins, Gems, Items };
  // An operator's grant, set in the cloud copy of a record.
  enum class CurrencyAdminSupport { None, OverrideCurrencyAmount, IncrementCurrency };
  enum class City { None = -1, Hollywood, SanFransisco, LasVegas, NewYork, London, Rome, Atlantis };
  enum class CasinoButtonType { None, SlotMachine, FortuneWheel, GoldenScratcher };
  enum class CasinoMiniGame { None = -1, SlotMachine, FortuneWheel, GoldenScratcher };
  enum class SpecialMapRepeatCycle { None, EveryWeekend, Yearly };
  enum class Season { None, Halloween, Christmas };
  enum class cityType { None, Normal, Seasonal };
  enum class bingoType { None, Normal, FourCorner };
};

}  // namespace bingo::core
