/*
 * Plays the store through the running game's screen, from the tap on a tile to what the record and
 * the settings hold after a restart. Tests mostly launch a regular player with 5000 coins and 100
 * gems, buy, and compare with the tiles' own figures or the shop's configuration. Where writing is
 * to go wrong, a settings front goes in just before the deciding tap: it cuts off or refuses
 * writes while the game plays on in memory, and the restart shows what reached the disk.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>

#include "core/common/game_const.h"
#include "core/config/game_config.h"
#include "core/config/shop_config.h"
#include "core/record/player_profile.h"
#include "flows/flow_test.h"
#include "flows/settings_in_front.h"
#include "platform/services/network_switch.h"
#include "platform/services/settings_store.h"

namespace bingo::testing {
namespace {

using core::PlayerProfile;

constexpr char kOfferClaim[] = "LastTimeSpecialOfferBought";

// Settings on a disk that lets the game down: killed the moment the record or the special offer's claim has
// been written, so that nothing written after it lands, or refusing the record alone.
class FailingSettings : public SettingsInFront {
 public:
  // The first two kill at one particular write; RecordRefused never kills, so other keys still
  // land while the record does not.
  enum Fault { KilledAfterTheRecordsSave, KilledAfterTheOffersClaim, RecordRefused };

  FailingSettings(std::shared_ptr<SettingsStore> store, Fault fault)
      : SettingsInFront(std::move(store)), fault_(fault) {}

  bool SetString(std::string_view key, std::string_view value) override {
    const bool record = key == PlayerProfile::kStorageKey;
    // A refused record is turned down before it gets to the store. A write that failed, or came
    // after the kill, returns here too, so none of these can set off the kill below.
    if ((record && fault_ == RecordRefused) || !SettingsInFront::SetString(key, value)) return false;
    // The kill follows the write it waits for, so that write has been passed on. Made between
    // BeginWrites and EndWrites it is still only held, and is lost with the others, because
    // EndWrites no longer gets through.
    if (key == (fault_ == KilledAfterTheOffersClaim ? kOfferClaim : PlayerProfile::kStorageKey)) Kill();
    return true;
  }

 private:
  Fault fault_;
};

class Store : public FlowTest {
 protected:
  static PlayerProfile& player() { return *PlayerProfile::Instance; }
  static const core::ShopConfig& shop() { return *core::ShopConfig::Instance; }
  static std::tuple<int, int, std::vector<int>> Holdings() {
    return {player().Coins, player().Gems, player().PowerupCount.values()};
  }

  // The number in a text as the player reads it: "6,500 Coins" is 6500.
  static int Figure(const std::string& text) {
    // Keeps the digits alone and joins them, so separators and words drop out, but so would a
    // decimal point: "$2.99" would give 299. A text without digits makes stoi throw.
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return std::isdigit(c); });
    return std::stoi(digits);
  }

  void Open(const std::string& tab) {
    Tap("Bottombar/Srore");
    game->Wait(1);
    Tap("Tabs/" + tab);
  }
  void Restart() {
    Launch();
    WaitForScene("Map");
  }
};

// Money buys coins, coins buy gems and gems buy power-ups. Amounts and prices are read off the
// tiles, which ties what is charged and credited to what the player was shown.
TEST_F(Store, SellsFromEachTabAndKeepsWhatWasBought) {
  LaunchAsRegular();
  const int held = player().PowerupCount[2];
  Open("Coins");
  Shot("store_coins");
  const std::string coinTile = "CoinPage/Scroll View/1/";
  EXPECT_EQ(game->Text(coinTile + "Purchase"), "$2.99");
  const int coinsShown = Figure(game->Text(coinTile + "Amount"));
  Tap(coinTile + "Purchase");
  WaitToSee("Confirm");
  Shot("store_sheet");
  Tap("Confirm");

  Tap("Tabs/Gems");
  Shot("store_gems");
  const int gemsShown = Figure(game->Text("GemPage/Scroll View/6/Amount"));
  const int gemPrice = Figure(game->Text("GemPage/Scroll View/6/Purchase"));
  Tap("6/Purchase");
  // Asked without a wait: straight after the tap the button must not take a second one, which
  // would buy twice.
  EXPECT_FALSE(game->CanTap("6/Purchase"));
  EXPECT_EQ(game->Text("Confirmation/Description"), fmt::format("You got\n{} Gems", gemsShown));
  game->Wait(0.5);
  Shot("store_confirmation");
  Tap("Confirmation/OK");

  Tap("Tabs/Items");
  Shot("store_powerups");
  const std::string packTile = "PowerupPage/Scroll View/2/";
  const int packShown = Figure(game->Text(packTile + "Count/Text"));
  const int packPrice = Figure(game->Text(packTile + "Purchase"));
  Tap(packTile + "Purchase");
  EXPECT_EQ(game->Text(packTile + "Inventory"), fmt::format("you have {}", held + packShown));
  Restart();
  EXPECT_EQ(player().Coins, 5000 + coinsShown - gemPrice);
  EXPECT_EQ(player().Gems, 100 + gemsShown - packPrice);
  EXPECT_EQ(player().PowerupCount[2], held + packShown);
}

TEST_F(Store, ChargesNothingWhenShortOrAtACap) {
  LaunchAsRegular([](PlayerProfile& record) {
    // One gem too many for that pack: were the cap 1000 and the pack 50, this would be 951, and
    // 951 + 50 is 1001.
    record.Gems = core::GameConst::MAX_GEMS - shop().gemPack[0].amount + 1;
    record.PowerupCount.Set(0, core::GameConfig::Instance->MaxPowerUp[0]);
  });
  const auto before = Holdings();
  Open("Gems");
  Tap("11/Purchase");
  EXPECT_EQ(game->Text("PowerupToast/Image/Text"), "Buy Coins to Buy Gems");
  EXPECT_TRUE(game->Sees("CoinPage"));

  Tap("Tabs/Gems");
  Tap("6/Purchase");
  EXPECT_EQ(game->Text("LimitPopup/Title"), "Max Gems");
  Tap("LimitPopup/Close");
  Tap("Tabs/Items");
  Tap("0/Purchase");
  EXPECT_EQ(game->Text("PowerupToast/Image/Text"), "Reached max quantity for this Powerup.");
  EXPECT_EQ(Holdings(), before);

  Tap("LimitPopup/Close");
  player().Gems = 1;
  Tap("1/Purchase");
  EXPECT_TRUE(game->Sees("GemPage"));
  EXPECT_EQ(player().Gems, 1);
}

TEST_F(Store, ACancelledOrUnconnectedPurchaseChangesNothing) {
  LaunchAsRegular();
  const auto before = Holdings();
  Open("Coins");
  Tap("0/Purchase");
  Tap("PurchaseSheet/Close");
  EXPECT_TRUE(log.Contains("UserCancelled"));
  NetworkSwitch::Set(false);
  Tap("0/Purchase");
  game->Wait(0.2);
  EXPECT_FALSE(game->Sees("PurchaseSheet"));
  EXPECT_EQ(Holdings(), before);

  options.offline = true;
  Restart();
  Open("Coins");
  Shot("store_offline");
  EXPECT_TRUE(game->Sees("CheckInternetAlert"));
  EXPECT_FALSE(game->Sees("Purchase"));
  // Gems are paid for in coins, so they stay on sale without a connection.
  Tap("Tabs/Gems");
  EXPECT_TRUE(game->CanTap("0/Purchase"));
}

TEST_F(Store, TheSpecialOfferIsClaimedOnlyByAnAdvertisementThatPaid) {
  LaunchAsRegular([](PlayerProfile& record) { record.Gems = 0; });
  Open("Coins");
  game->MoveClock(3600);
  game->Wait(1);
  // An hour and some seconds off a countdown from twelve hours leaves 10:59 and some seconds; the
  // seconds are not matched, as they depend on the waits.
  EXPECT_THAT(game->Text("TimerHolder/Timer"), ::testing::StartsWith("10:59:"));
  Shot("store_special_offer");
  Tap("Watch");
  Tap("Services/AdCard/Close");
  game->Wait(1);
  EXPECT_EQ(player().Coins, 5000);

  Tap("Watch");
  game->Wait(5);
  game->Wait(1);
  EXPECT_EQ(player().Coins, 6000);
  EXPECT_EQ(game->Text("Topbar/TicketCurrency/TicketCurrency"), "6000")
      << "counted once the advertisement went";
  EXPECT_FALSE(game->CanTap("Watch"));
  Restart();
  Open("Coins");
  EXPECT_FALSE(game->Sees("SpecialOffer"));
}

TEST_F(Store, TheSpecialOffersClaimAndItsCoinsReachTheDiskInOneWrite) {
  LaunchAsRegular([](PlayerProfile& record) { record.Gems = 0; });
  Open("Coins");
  SettingsInFront::Install<FailingSettings>(FailingSettings::KilledAfterTheOffersClaim);
  Tap("Watch");
  game->Wait(4);
  // Without this, the checks after the restart would also pass if the advertisement had paid
  // nothing at all.
  ASSERT_EQ(player().Coins, 6000) << "the advertisement paid";

  Restart();
  // Both or neither: the kill comes while the writes are held, so the claim and the 1000 coins are
  // lost together. A claim written by itself would have landed and left its key behind.
  EXPECT_EQ(player().Coins, 5000);
  EXPECT_FALSE(Settings().HasKey(kOfferClaim)) << "claimed without its coins";
}

TEST_F(Store, BothDealsSellWhatTheirTilesShow) {
  // The number of games played picks the deal. The power-ups are the total over six kinds, so a
  // single kind grows by a sixth: 30 / 6 is 5.
  const struct {
    int games;
    const char* popup;
    const char* tile;
    int coins, gems, powerups;
  } deals[] = {{3, "NewPlayerDeal", "Offer", 3000, 30, 6}, {4, "WelcomeBackDeal", "Offer[3]", 12000, 0, 30}};
  for (const auto& deal : deals) {
    LaunchAsRegular([&](PlayerProfile& record) { record.TotalGames = deal.games; });
    const int held = player().PowerupCount[5];
    WaitToSee(deal.popup);
    game->Wait(1);
    Shot(deal.popup);
    EXPECT_EQ(game->Text(fmt::format("{}/Items/Item[1]", deal.tile)), fmt::format("+{} Coins", deal.coins));
    Tap(fmt::format("{}/bg", deal.tile));
    Tap("Confirm");
    EXPECT_EQ(player().Coins, 5000 + deal.coins);
    EXPECT_EQ(player().Gems, 100 + deal.gems);
    EXPECT_EQ(player().PowerupCount[5], held + deal.powerups / 6);
  }
}

TEST_F(Store, APaidPurchaseWaitsForAMenuAndItsPackAndIsCreditedOnce) {
  options.offline = true;
  LaunchAsRegular([](PlayerProfile&) {
    Settings().SetString("sandbox.pendingPurchases",
                         fmt::format(R"({{"1": "{}", "2": "{}", "3": "not.sold.here"}})",
                                     core::GameConst::OFFER_PACK1, core::GameConst::POPUP_OFFER_PACK2));
  });
  game->Wait(3);
  // The first pack brings 6000, from 5000 to 11000; the second waits until its pack is known and
  // then brings another 6000.
  EXPECT_EQ(player().Coins, 11000) << "offline, the popup offer's pack is not known";

  options.offline = false;
  for (int start = 0; start < 2; ++start) {
    Restart();
    game->Wait(3);
    EXPECT_EQ(player().Coins, 17000);
  }
  EXPECT_TRUE(log.Contains("which the store does not sell; it is kept"));
  EXPECT_EQ(Settings().GetString("sandbox.pendingPurchases"), R"({"3":"not.sold.here"})");
}

TEST_F(Store, APurchaseWhoseCreditDidNotReachTheDiskWithItsDeliveryIsCreditedOnceAfterARestart) {
  // Either all that follows the record's save is lost, or the record alone is refused while other
  // keys still land. Both must leave the purchase pending, and the next start must end at one
  // credit, not none and not two.
  for (const auto fault : {FailingSettings::KilledAfterTheRecordsSave, FailingSettings::RecordRefused}) {
    LaunchAsRegular();
    Open("Coins");
    Tap("0/Purchase");
    WaitToSee("Confirm");
    // Installed with the sheet already up, so that the save that meets the fault is the purchase's
    // and not one from the launch.
    SettingsInFront::Install<FailingSettings>(fault);
    Tap("Confirm");
    game->Wait(2);
    const int credited = 5000 + shop().coinPack[0].amount;
    EXPECT_EQ(player().Coins, credited);
    ASSERT_NE(Settings().GetString("sandbox.pendingPurchases"), "{}") << "the store heard it was complete";

    Restart();
    game->Wait(3);
    EXPECT_EQ(player().Coins, credited) << fault;
    EXPECT_EQ(Settings().GetString("sandbox.pendingPurchases"), "{}") << fault;
  }
}

TEST_F(Store, APackOfSeveralKindsReachesTheDiskInOneSave) {
  LaunchAsRegular([](PlayerProfile& record) { record.TotalGames = 3; });
  const int held = player().PowerupCount[5];
  WaitToSee("NewPlayerDeal");
  game->Wait(1);
  Tap("Offer/bg");
  // The first save of the record is also the last write that lands. Coins saved ahead of the gems
  // and power-ups would be alone on the disk.
  SettingsInFront::Install<FailingSettings>(FailingSettings::KilledAfterTheRecordsSave);
  Tap("Confirm");
  game->Wait(2);

  Restart();
  game->Wait(3);
  EXPECT_EQ(player().Coins, 5000 + 3000);
  EXPECT_EQ(player().Gems, 100 + 30);
  EXPECT_EQ(player().PowerupCount[5], held + 1);
  EXPECT_EQ(Settings().GetString("sandbox.pendingPurchases"), "{}");
}
TEST_F(Store, ADamagedListOfPendingPurchasesIsSetAsideAndBuyingGoesOn) {
  constexpr char damaged[] = R"({"1": "com.zozovadorudazu.coinpack2", "2)";
  LaunchAsRegular([&](PlayerProfile&) { Settings().SetString("sandbox.pendingPurchases", damaged); });
  EXPECT_TRUE(log.Contains("The pending purchases could not be read"));
  EXPECT_EQ(Settings().GetString("sandbox.damagedPurchases"), damaged);

  Open("Coins");
  Tap("0/Purchase");
  Tap("Confirm");
  EXPECT_EQ(player().Coins, 5000 + shop().coinPack[0].amount);
  EXPECT_EQ(Settings().GetString("sandbox.pendingPurchases"), "{}");
  EXPECT_EQ(Settings().GetString("sandbox.damagedPurchases"), damaged);
}

}  // namespace
}  // namespace bingo::testing
