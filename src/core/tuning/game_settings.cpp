/*
 * Completes the built-in tables with configured values. Enabling the component copies the rewards
 * and the level table from GameConfig, which must exist by then; SetShopValues is a separate step
 * that needs ShopConfig and lays amounts and prices over the store items.
 */
#include "core/tuning/game_settings.h"

#include <algorithm>

#include "core/config/game_config.h"
#include "core/config/shop_config.h"
#include "core/record/player_profile.h"
#include "platform/engine/log.h"

namespace bingo::core {

namespace {

// Pairs item and pack by position and stops at the shorter list: with 6 items and 4 packs, the
// last two items keep what they had. `extra` copies what only one type of pack has.
template <class Pack, class Extra>
void Fill(std::vector<PurchaseItem>& items, const std::vector<Pack>& packs, BuyWith buyWith, Extra extra) {
  for (std::size_t i = 0; i < std::min(items.size(), packs.size()); ++i) {
    items[i].amount = packs[i].amount;
    items[i].price = static_cast<float>(packs[i].price);
    items[i].buyWith = buyWith;
    extra(items[i], packs[i]);
  }
}

}  // namespace

void GameSettings::OnEnable() {
  instance = Ref(this);
  const GameConfig& config = *GameConfig::Instance;
  daubRewardInXp = config.DAUB_REWARD;
  treasureChestRewardInXp = config.TREASURE_CHEST_REWARD;
  bonusSquareRewardInXp = config.BONUS_SQUARES_REWARD;
  bingoRewardInXp = config.BINGO_REWARD;
  shadowCardRewardInXp = config.SHADOW_CARD_REWARD;
  charmWonRewardInXp = config.CHARM_WON_REWARD;
  blackoutBingoRewardInXp = config.BLACKOUT_BINGO_REWARD;
  charmCostInGems = config.charmCostInGems;
  instantGameCostInGems = config.instantGameCostInGems;
  bonusSqaureRewardInCoins = config.bonusSquareRewardInCoins;
  treasureChestRewardInGems = config.treasureChestRewardInGems;
  XP_ToReachLevel = config.XP_ToReachLevel;
  Log::Info("Daub Reward In XP = {}", daubRewardInXp);
}

void GameSettings::SetShopValues() {
  const ShopConfig& shop = *ShopConfig::Instance;
  Fill(CoinItems, shop.coinPack, BuyWith::Money,
       [](PurchaseItem& item, const CoinPack& pack) { item.itemName = pack.id; });
  Fill(GemItems, shop.gemPack, BuyWith::Coins, [](PurchaseItem&, const GemPack&) {});
  Fill(PowerupIems, shop.powerUpPack, BuyWith::Gems, [](PurchaseItem& item, const PowerupPack& pack) {
    item.itemName = pack.name;
    item.powerupType = static_cast<PowerupType>(pack.index);
  });
}

int GameSettings::XP_RequiredToReachNextLevel() const {
  return XP_RequiredToReachNextLevel(PlayerProfile::Instance->Level);
}

int GameSettings::XP_RequiredToReachNextLevel(int level) const {
  // The last entry has no successor: with 10 entries, levels 0 to 8 get an answer and 9 gives -1.
  // `ssize` is signed, so an empty table also gives -1 instead of wrapping round.
  if (level < 0 || level >= std::ssize(XP_ToReachLevel) - 1) {
    Log::Info("Maximum XP Reached");
    return -1;
  }
  // The entries are running totals: with 0, 100 and 250, level 1 needs 150.
  return XP_ToReachLevel[level + 1] - XP_ToReachLevel[level];
}

}  // namespace bingo::core
