// The end of a round. Most tests set what the round brought, so that every figure is known.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "core/common/game_const.h"
#include "core/common/text_forms.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/record/player_profile.h"
#include "core/tuning/game_settings.h"
#include "economy/ads/ad_manager.h"
#include "flows/round_flow_test.h"
#include "flows/settings_in_front.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"
#include "round/flow/game_controller.h"
#include "round/powerups/powerup_system.h"
#include "round/scene/level_setting.h"

namespace bingo::testing {
namespace {

using core::AchievementType;
using core::EventManager;
using core::GameConfig;
using core::PassivePowerupType;
using core::PlayerProfile;
using ::testing::Contains;
using ::testing::ElementsAre;
using Kind = core::CollectedItemType;

PlayerProfile& Player() { return *PlayerProfile::Instance; }
std::shared_ptr<PlayerProfile> Saved() {
  return PlayerProfile::FromJson(Settings().GetString(PlayerProfile::kStorageKey));
}
// The XP between reaching `level` and reaching the next one. The top level has no next entry, so
// asking for its span throws from `at`.
int Span(int level) {
  const auto& table = GameConfig::Instance->XP_ToReachLevel;
  return table.at(level + 1) - table.at(level);
}
// The table is indexed by level, so its last index is the highest level there is.
int TopLevel() { return static_cast<int>(GameConfig::Instance->XP_ToReachLevel.size()) - 1; }

// Brings a regular player into a round with one ticket bought, then ends that round by hand: the
// items are sent as events and GameOver is called directly, so no bingo has to be played for.
class GameOverFlow : public RoundFlowTest {
 protected:
  static constexpr int kChestGems = 3;

  // The fourth round, after which no rating is asked for.
  void StartRound(const std::function<void(PlayerProfile&)>& prepare = {}) {
    // `prepare` runs after the line that sets three games, so a test can put its own count in
    // place of it. Buying the ticket below counts the new round, which makes it the fourth.
    LaunchAsRegular([&](PlayerProfile& player) {
      player.TotalGames = 3;
      if (prepare) prepare(player);
    });
    EnterCity();
    BuyTickets(1);
  }
  // A negative level counts back from the top: -1 is the top level itself and -2 the one below it.
  // `progress` is the percentage of the level's bar already filled.
  void StartRoundAt(int level, float progress) {
    StartRound([=](PlayerProfile& player) {
      player.Level = level < 0 ? TopLevel() + level + 1 : level;
      player.CurrentLevelProgress = progress;
    });
  }
  void EndRoundWith(std::initializer_list<std::pair<Kind, int>> items,
                    PassivePowerupType charm = PassivePowerupType::NONE) {
    // The reset goes out before the items, so that the round's figures are those of the list and
    // nothing else. The charm is set before GameOver too, because the payout depends on it.
    EventManager::TriggerCollectItemNotification(Kind::RESET, 0);
    for (const auto& [kind, value] : items) EventManager::TriggerCollectItemNotification(kind, value);
    Scene::FindAny<round::PowerupSystem>()->CurrentPassivePowerupType = charm;
    Scene::Find<round::GameController>()->GameOver();
  }
  // Every kind of item that pays.
  void EndRoundWithEverything(PassivePowerupType charm = PassivePowerupType::NONE) {
    EndRoundWith({{Kind::BINGOS, 2},
                  {Kind::FOURCORNER_BINGOS, 1},
                  {Kind::CHEST_OPEN_COINS, 20},
                  {Kind::CHEST_OPEN_GEMS, kChestGems},
                  {Kind::CHEST_OPEN_POWERUP_ITEM, 1},
                  {Kind::BONUS_SQUARES, 3},
                  {Kind::PUZZLE_SQUARES, 2},
                  {Kind::SHADOW_CARDS, 1},
                  {Kind::DAUBS, 30}},
                 charm);
  }
  // Waits until the next popup has come to rest, and answers its heading.
  std::string NextPopup(std::string_view shot) {
    // Without this first pause, the popup that was just collected could still be in sight and be
    // taken for the next one.
    game->Wait(0.5);
    WaitToSee("RewardPopup");
    game->Wait(1.3);
    Shot(shot);
    return game->Text("RewardPopup/BG/Amount");
  }
  // One string for each row of the XP list, the item and its points joined by a space, such as "10
  // Daubs! 200 xp".
  std::vector<std::string> XpLines() {
    std::vector<std::string> lines;
    for (const Node& line : game->See("CollectList/List").node.Children()) {
      lines.push_back(line.Find("Item").Text() + " " + line.Find("Points").Text());
    }
    return lines;
  }
};

TEST_F(GameOverFlow, APlayedRoundPaysWhatItShowsAndKeepsItOverARestart) {
  // No games before this one makes it the first round, after which the end screen offers no new
  // match.
  LaunchAsRegular([](PlayerProfile& player) { player.TotalGames = 0; });
  EnterCity();
  WaitForPlay();
  const int coins = Player().Coins;
  PlayRound();
  ASSERT_EQ(claims, 1);

  const int prize = GameConfig::Instance->GetCityModel(0)->GetBasePayoutPerCard();
  EXPECT_EQ(NextPopup("first_popup"), "1 Bingo!");
  EXPECT_EQ(game->Text("UserStats/Bingos/TextNum"), "1");
  EXPECT_EQ(game->Text("CoinReward/Text"), fmt::format("+{}", prize));
  EXPECT_EQ(Player().Coins, coins) << "paid on collecting";
  Tap("RewardPopup/Collect");
  EXPECT_EQ(Player().Coins, coins + prize);

  // The node is looked up here, but its text is read only after CollectRewards, when the list has
  // been counted to its end.
  const Node total = game->See("GameOver").node.Find("CollectList/Total/Points");
  CollectRewards();
  const int xp = std::stoi(total.Text());
  // The daubs that led to the bingo pay XP as well, so the total must exceed what the bingo alone
  // brings.
  EXPECT_GT(xp, GameConfig::Instance->BINGO_REWARD);
  EXPECT_FALSE(game->Sees("NewMatch")) << "not after the first round";
  game->Wait(1);
  Shot("first_end");
  const int balance = Player().Coins;
  Tap("GotoMap");
  WaitForScene("Map");

  Launch();
  WaitForScene("Map");
  EXPECT_EQ(Player().XP, xp);
  EXPECT_EQ(Player().Coins, balance);
  EXPECT_EQ(Player().GetLevelBingos(0), 1);
  EXPECT_GT(Player().Level, 1);
}

TEST_F(GameOverFlow, EveryRewardHasItsPopupAndTheCrownDoublesIt) {
  StartRoundAt(20, 0);
  const auto powerups = Player().PowerupCount;
  const int gems = Player().Gems;
  int coins = Player().Coins;
  // `coins` is the running balance: each call raises it by the prize inside the check, so the
  // calls must follow the order of the popups. A prize is expected in the popup's text and, right
  // after the tap, in the purse.
  const auto collect = [&](int prize) {
    EXPECT_EQ(game->Text("CoinReward/Text"), fmt::format("+{}", prize));
    Tap("RewardPopup/Collect");
    EXPECT_FALSE(game->CanTap("RewardPopup/Collect")) << "a second press";
    EXPECT_EQ(Player().Coins, coins += prize);
  };
  EndRoundWithEverything(PassivePowerupType::DOUBLE_WINNING);
  game->Wait(1.1);
  Shot("verdict");

  EXPECT_EQ(NextPopup("popup_bingo"), "2 Bingo!");
  EXPECT_FALSE(game->Sees("CollectAndShare"));
  // Two bingos, times two for the crown, times the city's payout per card.
  collect(2 * 2 * GameConfig::Instance->GetCityModel(0)->GetBasePayoutPerCard());
  game->Wait(0.4);
  Shot("paid");

  EXPECT_EQ(NextPopup("popup_corners"), "1 Four Corners Bingo!");
  const int pot = Scene::Find<round::GameController>()->ticketCounter * GameConfig::Instance->TicketBasePrice;
  EXPECT_GT(pot, 0);
  // Four Corners pays four fifths of the pot, doubled by the crown. The division comes last, so
  // rounding happens once: a pot of 7 would give 56 / 5 = 11, not twice the 5 that 7 * 4 / 5
  // gives.
  collect(2 * pot * 4 / 5);

  const std::string powerup = NextPopup("popup_powerup");
  for (int kind = 0; kind < core::kPowerupKinds; ++kind) {
    // The heading is the only clue to which kind was drawn. `named` adds 1 to the expected count
    // of that kind and 0 to the others, so a grant of the wrong kind or of two fails. The crown
    // does not double power-ups.
    const bool named = powerup == "1 " + GetTitle(static_cast<core::PowerupType>(kind));
    EXPECT_EQ(Saved()->PowerupCount[kind], powerups[kind] + named) << "granted and saved on opening";
  }
  EXPECT_NE(Player().PowerupCount, powerups);
  Tap("RewardPopup/Collect");

  // The heading counts the chests, not what they held: coins, gems and a power-up were sent as
  // three items. The crown turns 3 gems into 6 and 20 coins into 40, while the power-up stays one.
  EXPECT_EQ(NextPopup("popup_chest"), "3 Treasure Chest!");
  EXPECT_EQ(game->Text("GemReward/Text"), "+6");
  EXPECT_EQ(game->Text("PowerUpReward/Text"), "+1");
  collect(40);
  EXPECT_EQ(Player().Gems, gems + 6);

  EXPECT_EQ(NextPopup("popup_bonus"), "3 Bonus Squares!");
  collect(30);

  WaitToSee("CollectList/Level");
  game->Wait(1.5);
  Shot("xp_all");
  // Nine kinds were sent; seven rows is the count when the three chest kinds share one.
  EXPECT_EQ(XpLines().size(), 7u);
  WaitToSee("GotoMap");
  const auto saved = Saved();
  EXPECT_EQ(saved->Coins, coins);
  EXPECT_EQ(saved->GetLevelBingos(0), 2);
  EXPECT_EQ(saved->GetLevelFourCornerBingos(0), 1);
  EXPECT_EQ(saved->GetSavedPuzzle(0)->GetPiecesFound(), 2);
  // The charm is used up with the round and must not carry over to the next.
  EXPECT_EQ(Scene::FindAny<round::PowerupSystem>()->CurrentPassivePowerupType, PassivePowerupType::NONE);
}

TEST_F(GameOverFlow, AFullPurseTurnsTheChestsGemsAwayAndStillTakesItsCoins) {
  // One gem below the limit, so that the chest's two would pass it. They are refused as a whole:
  // the purse is not topped up by the one gem that would fit, while the coins of the same popup
  // are still paid.
  StartRound([](PlayerProfile& player) { player.Gems = core::GameConst::MAX_GEMS - 1; });
  const int coins = Player().Coins;
  EndRoundWith({{Kind::CHEST_OPEN_COINS, 10}, {Kind::CHEST_OPEN_GEMS, 2}});
  EXPECT_EQ(NextPopup("popup_chest_full"), "2 Treasure Chest!");
  Tap("RewardPopup/Collect");
  EXPECT_EQ(Player().Gems, core::GameConst::MAX_GEMS - 1);
  EXPECT_EQ(Player().Coins, coins + 10);
  WaitToSee("LimitPopup");
  EXPECT_EQ(game->Text("LimitPopup/Title"), "Max Gems");
  Tap("LimitPopup/Close");
  WaitToSee("GotoMap");
  EXPECT_EQ(Saved()->Gems, core::GameConst::MAX_GEMS - 1);
}

TEST_F(GameOverFlow, SeveralLevelsAtOnceAddTheXpOnce) {
  StartRoundAt(1, 50);
  EndRoundWith({{Kind::DAUBS, 10}, {Kind::BINGOS, 1}, {Kind::FOURCORNER_BINGOS, 1}},
               PassivePowerupType::DOUBLE_XP);
  // Only the bingo and the four corners have a popup; daubs go straight to the XP list.
  for (int popup = 0; popup < 2; ++popup) Tap("RewardPopup/Collect");
  WaitToSee("Fanfare");
  EXPECT_THAT(XpLines(),
              ElementsAre("10 Daubs! 200 xp", "1 Bingos! 200 xp", "1 Four Corners bingo ! 400 xp"));
  // The rows already add up to this total, 200 + 200 + 400 = 800, so the charm's doubling is not
  // applied to the sum again.
  EXPECT_EQ(game->Text("Total/Points"), "800 Double XP");
  // Each level passed must be shown in its turn, not just the last one. Starting at level 1, three
  // level-ups lead to 4, each with its own sound.
  for (const char* level : {"2", "3", "4"}) {
    WaitUntil(level, [&] { return game->Sees("NewLevel") && game->Text("NewLevel") == level; });
  }
  game->Wait(0.8);
  Shot("level_up");
  WaitToSee("GotoMap");

  EXPECT_EQ(std::ranges::count(game->Sounds(), "Sounds/Effects/levelUpSFX"), 3);
  EXPECT_EQ(Saved()->Level, 4);
  EXPECT_EQ(Saved()->XP, 800);
  // Half of level 1 was done at the start, so reaching level 2 takes the other half, and levels 2
  // and 3 take their full spans. What is left is a percentage of level 4. With spans of 100, 200,
  // 300 and 500 it would be 800 - 50 - 200 - 300 = 250, or 50 percent.
  const int carried = 800 - Span(1) / 2 - Span(2) - Span(3);
  EXPECT_FLOAT_EQ(Saved()->CurrentLevelProgress, 100.0f * carried / Span(4));
}

TEST_F(GameOverFlow, TheBarLevelsUpOnlyAtAHundred) {
  // One daub is a hundredth of level 4.
  for (const auto& [from, level, progress] : {std::tuple{98.8f, 4, 99.8f}, std::tuple{99.0f, 5, 0.0f}}) {
    StartRoundAt(4, from);
    EndRoundWith({{Kind::DAUBS, 1}});
    WaitToSee("GotoMap");
    EXPECT_EQ(Saved()->Level, level);
    EXPECT_NEAR(Saved()->CurrentLevelProgress, progress, 0.001);
  }
}

TEST_F(GameOverFlow, TheTopLevelIsReachedAndThenOnlyGathersXp) {
  // One level below the top and almost full, so that 20 daubs carry the player over with XP to
  // spare. The spare XP does not fill the bar: on arrival the saved progress is fixed at 99.
  StartRoundAt(-2, 99.9f);
  EndRoundWith({{Kind::DAUBS, 20}});
  WaitToSee("Fanfare");
  EXPECT_EQ(game->Text("Level/Item"), "Maximum Level Reached");
  WaitToSee("GotoMap");
  EXPECT_EQ(Saved()->Level, TopLevel());
  EXPECT_EQ(Saved()->CurrentLevelProgress, 99);

  StartRoundAt(-1, 12);
  EndRoundWith({{Kind::DAUBS, 20}});
  WaitToSee("LevelUp/Tag");
  game->Wait(1);
  Shot("top_level");
  EXPECT_FALSE(game->Sees("Fanfare"));
  // At the top the bar is drawn at 99 whatever the record says. The record itself keeps the 12 it
  // started with, as only XP grows from here on.
  EXPECT_EQ(game->See("Level/Progress").node.Get<float>("value"), 99);
  WaitToSee("GotoMap");
  EXPECT_EQ(Saved()->Level, TopLevel());
  EXPECT_EQ(Saved()->CurrentLevelProgress, 12);
  // StartRoundAt sets level and progress but leaves XP alone, so the first round's share is still
  // there: 40 daubs at 5 XP each.
  EXPECT_EQ(Saved()->XP, 200) << "both rounds";
}

TEST_F(GameOverFlow, LeavingAtOnceClimbsToTheTopLevelAndNoFurther) {
  StartRoundAt(-2, 99.9f);
  EndRoundWith({{Kind::DAUBS, 20}});
  // Half a second is too short for the list and the bar, so the level-up has to come from the
  // settle on leaving. It must stop at the same level and the same 99 as the watched climb above.
  game->Wait(0.5);
  game->Back();
  WaitForScene("Map");
  EXPECT_EQ(Saved()->Level, TopLevel());
  EXPECT_EQ(Saved()->CurrentLevelProgress, 99);
  EXPECT_EQ(Saved()->XP, 20 * GameConfig::Instance->DAUB_REWARD);
}

TEST_F(GameOverFlow, ANewShadowCardPaysGemsAndADuplicateLeavesNoMarkBehind) {
  // Card 2 is owned once beforehand, which makes its second copy the duplicate, while card 0 is
  // new.
  StartRound([](PlayerProfile& player) { player.IncreaseUserCityShadowcardCount(0, 2, 1); });
  const int gems = Player().Gems;
  // Set on the running player after the round has begun and before it ends, since the end screen
  // takes from these two indices which cards to show.
  Player().NewUnlockedShadowCardIndex = 2;
  Player().secondUnlockedShadowCardIndex = 0;
  EndRoundWith({{Kind::SHADOW_CARDS, 3}, {Kind::DOUBLE_SHADOW_CARDS, 1}});
  WaitToSee("ShadowCards");
  game->Wait(1.1);
  Shot("shadow_cards");

  const auto setting = Scene::Find<round::LevelSetting>();
  // Two cards were found. The new one gets its label and pays its gems, the duplicate shows a
  // counter of 2 and no label, and card 1, still missing, keeps its name hidden. Afterwards both
  // indices are back at -1, so a later round does not announce them again.
  EXPECT_EQ(game->Text("UserStats/ShadowCard/TextNum"), "2");
  EXPECT_TRUE(game->Sees("Card0/NewLabel"));
  EXPECT_EQ(game->Text("Card0/Title"), setting->ShadowCardItems.names[0]);
  EXPECT_EQ(game->Text("Card1/Title"), "???");
  EXPECT_FALSE(game->Sees("Card2/NewLabel"));
  EXPECT_EQ(game->Text("Card2/Counter/Text"), "2");
  EXPECT_EQ(Saved()->Gems, gems + setting->city.shadowCardReward[0]);
  EXPECT_EQ(Saved()->NewUnlockedShadowCardIndex, -1);
  EXPECT_EQ(Saved()->secondUnlockedShadowCardIndex, -1);
}

TEST_F(GameOverFlow, AnEmptyRoundNeedsNoTapAndEveryThirdAsksForARating) {
  // Five games before make this the sixth, a multiple of three, so the rating question comes up.
  // It has to be declined before the map button can be used.
  StartRound([](PlayerProfile& player) { player.TotalGames = 5; });
  EndRoundWith({});
  game->Wait(1.2);
  Shot("verdict_lost");
  WaitToSee("CollectList/Total");
  game->Wait(0.8);
  Shot("xp_none");
  EXPECT_EQ(game->Text("Total/Points"), "0 xp");
  EXPECT_FALSE(game->Sees("CollectList/Level"));
  Tap("NoThanks");
  Tap("GotoMap");
  WaitForScene("Map");
  EXPECT_EQ(Player().XP, 0);
}

TEST_F(GameOverFlow, PlayAgainStartsAFreshRoundWithOrWithoutAnAdvertisement) {
  StartRound();
  for (const bool advertisement : {true, false}) {
    SCOPED_TRACE(advertisement);
    EndRoundWith({{Kind::DAUBS, 1}});
    WaitToSee("NewMatch");
    // The next round is again in the scene "Level1", so the name cannot tell the two apart. The
    // old screen's node turns false once its scene is gone, and that is what the wait below looks
    // for.
    const Node screen = game->See("GameOver").node;
    // One that has only just been asked for has not loaded.
    economy::AdManager::RequestInterstitial();
    if (advertisement) game->Wait(1);
    game->Tap("NewMatch");
    EXPECT_EQ(game->Sees("AdCard"), advertisement);
    EXPECT_FALSE(game->CanTap("NewMatch")) << "a second press";
    WaitUntil("the next round", [&] { return !screen; });
    EXPECT_EQ(Scene::Name(), "Level1");
    BuyTickets(1);
  }
  // Three games before the test plus three tickets bought. The last round is never ended, so only
  // two rounds have paid a daub's XP.
  EXPECT_EQ(Player().TotalGames, 6);
  EXPECT_EQ(Player().XP, 2 * GameConfig::Instance->DAUB_REWARD);
}

TEST_F(GameOverFlow, AnAchievementUnlockedHereIsAnnouncedAndCountedOnce) {
  StartRound();
  game->Wait(3);
  const int completed = Player().AchievementsCompleted;
  const int gems = Player().Gems;
  // Drops the sounds played so far, so that the check below hears only what the end of the round
  // brings.
  game->Sounds();
  EndRoundWith({{Kind::BINGOS, 1}});
  NextPopup("achievement");
  EXPECT_EQ(game->Text("AchievementToast/Text"), "First Bingo");
  EXPECT_THAT(game->Sounds(), Contains("Sounds/Effects/achievementSFX"));
  EXPECT_EQ(Saved()->AchievementUnlockedStatus[AchievementType::BINGO_WON], 0);

  // The same award is triggered a second time; the count below must still have risen by one only.
  EventManager::TriggerAchievement(AchievementType::BINGO_WON);
  CollectRewards();
  Tap("GotoMap");
  WaitForScene("Map");
  game->Wait(1);
  EXPECT_EQ(Saved()->AchievementsCompleted, completed + 1);
  EXPECT_EQ(Player().Gems, gems) << "paid only when collected";
}

// Nothing more reaches the disk once a scene load has begun, after the listeners that came before.
class KilledOnLeaving : public SettingsInFront, public Mortal {
 public:
  explicit KilledOnLeaving(std::shared_ptr<SettingsStore> store) : SettingsInFront(std::move(store)) {
    Scene::Leaving.Add(this, [this] { Kill(); });
  }
};

// The settle that a scene load starts saves by itself: a kill just after it keeps the round, and no mark of
// a duplicate shadow card, which nothing else saves, is left behind.
TEST_F(GameOverFlow, ASceneLoadSavesAllThatItsSettleChanges) {
  StartRound([](PlayerProfile& player) { player.IncreaseUserCityShadowcardCount(0, 2, 1); });
  const int xp = Player().XP;
  Player().NewUnlockedShadowCardIndex = 2;
  // Installed only now, because the scene loads on the way into the round would already have set
  // off the kill.
  SettingsInFront::Install<KilledOnLeaving>();
  EndRoundWith({{Kind::BINGOS, 1}, {Kind::SHADOW_CARDS, 3}});
  game->Wait(0.5);
  // A login from the side menu loads the splash.
  Tap("Topbar/Menu");
  game->Wait(0.5);
  Tap("Sidebar/Social");
  Tap("Confirm");
  WaitForScene("Splash");
  const auto saved = Saved();
  EXPECT_EQ(saved->GetLevelBingos(0), 1);
  EXPECT_EQ(saved->GetUserCityShadowcardCount(0, 2), 2);
  // A shadow card doubles the round's XP.
  EXPECT_EQ(saved->XP,
            xp + 2 * (GameConfig::Instance->BINGO_REWARD + GameConfig::Instance->SHADOW_CARD_REWARD));
  EXPECT_EQ(saved->NewUnlockedShadowCardIndex, -1);
}

// Where and how a player may leave the end screen before it has shown everything.
enum class Moment { BeforeTheRecords, WithAPopupWaiting, DuringTheBar, AtTheEnd };
// Suspend is the one way that stays on the end screen and can come back to it. The others load
// another scene, and LogIn passes through the splash to reach the map.
enum class Way { Leave, BackKey, InstantGame, Suspend, LogIn };

// Plays one fixed round so that it can be watched to its end in one data folder and left early in
// another, and the two saved records compared.
class LeaveTheEndScreen : public GameOverFlow, public ::testing::WithParamInterface<std::tuple<Moment, Way>> {
 protected:
  // Before the second data folder goes.
  ~LeaveTheEndScreen() override { Quit(); }

  // It climbs more than one level, and the new shadow card's gems, which come after the chest's, earn the
  // first gems award.
  void PlayTheRound() {
    StartRoundAt(1, 50);
    Player().NewUnlockedShadowCardIndex = 0;
    const auto& gems =
        core::GameSettings::instance->AchvItems[static_cast<int>(AchievementType::TOTAL_GEMS_HELD)];
    // The total is set so that the chest's 3 gems leave it short and the card's gems reach the
    // award's first step exactly. For a step of 150 and a card worth 10 it would start at 137,
    // then go to 140 and 150.
    Player().TotalGems = gems.ItemCount.front() - kChestGems -
                         Scene::Find<round::LevelSetting>()->city.shadowCardReward.front();
    EndRoundWithEverything();
  }

  struct Awards {
    // Each award's toast, and whether it came with the shadow cards.
    std::set<std::string> toasts;
    int sounds = 0;
  };
  // Collects up to the end controls, and looks on a while past them.
  Awards CollectRewardsSeeingAwards() {
    Awards awards;
    game->Sounds();
    // A toast stays up over several looks, so its text is noted only when it changes. It is filed
    // under what was on screen when first seen.
    std::string onShow;
    const auto look = [&] {
      const std::string text = game->Sees("AchievementToast/Text") ? game->Text("AchievementToast/Text") : "";
      if (!text.empty() && text != onShow) {
        awards.toasts.insert(text + (game->Sees("ShadowCards") ? " with the shadow cards" : ""));
      }
      onShow = text;
      awards.sounds += static_cast<int>(std::ranges::count(game->Sounds(), "Sounds/Effects/achievementSFX"));
    };
    WaitUntil("the end controls", [&] {
      for (const char* control : {"RewardPopup/Collect", "NoThanks"}) TryTap(control);
      game->Wait(0.2);
      look();
      return game->CanTap("GotoMap");
    });
    // The counters count on, and an award released with the end controls shows.
    for (int step = 0; step < 15; ++step) {
      // Fifteen steps of 0.2 seconds, three seconds in all, with a look after each.
      game->Wait(0.2);
      look();
    }
    return awards;
  }
  void WaitFor(Moment moment) {
    switch (moment) {
      case Moment::BeforeTheRecords:
        game->Wait(0.5);
        return;
      case Moment::WithAPopupWaiting:
        NextPopup("leave_bingo");
        Tap("RewardPopup/Collect");
        NextPopup("leave_corners");
        return;
      case Moment::DuringTheBar:
        // The player starts at level 1, so "2" is the first of several level-ups and the bar still
        // has some way to go. Popups are tapped away as they come.
        WaitUntil("the first level-up", [&] {
          TryTap("RewardPopup/Collect");
          return game->Sees("NewLevel") && game->Text("NewLevel") == "2";
        });
        return;
      case Moment::AtTheEnd:
        CollectRewards();
        // The new shadow card's gems are counted.
        game->Wait(1);
        return;
    }
  }
  // Answers the scene that the way leads to.
  std::string LeaveBy(Way way) {
    switch (way) {
      case Way::Leave:
        game->Tap("Bottombar/Leave");
        return "Map";
      case Way::BackKey:
        game->Back();
        return "Map";
      case Way::InstantGame:
        game->Tap("Bottombar/Play");
        game->Wait(1);
        game->Tap("InstantGamePopup/Play");
        return "Level1";
      case Way::Suspend:
        // A phone may end a suspended game without a word.
        game->SetPaused(true);
        return "Level1";
      case Way::LogIn:
        game->Tap("Topbar/Menu");
        game->Wait(0.5);
        game->Tap("Sidebar/Social");
        game->Tap("Confirm");
        return "Map";
    }
    return {};
  }
  // The saved record, without what the clock writes. Which power-up a chest held is drawn when it is
  // paid, so only their sum is kept.
  static nlohmann::json Record() {
    // Leaves out the count of each kind and compares their sum, which a random draw cannot change.
    auto json = StoredRecord();
    json.erase("PowerupCount");
    const auto saved = Saved();
    const auto& counts = saved->PowerupCount.values();
    json["powerups"] = std::accumulate(counts.begin(), counts.end(), 0);
    return json;
  }

  TempFolder again;
};

TEST_P(LeaveTheEndScreen, PaysTheRoundAsIfWatchedToTheEnd) {
  const auto [moment, way] = GetParam();
  PlayTheRound();
  const std::string gemsAward = "150 Gems Earned";
  const std::string withTheCard = gemsAward + " with the shadow cards";
  EXPECT_THAT(CollectRewardsSeeingAwards().toasts, Contains(withTheCard));
  auto watched = Record();
  // More than one level-up is needed, or DuringTheBar would have nothing left to climb when the
  // player leaves.
  ASSERT_GT(watched["Level"].get<int>(), 2);
  Tap("GotoMap");
  WaitForScene("Map");
  // Kept apart from `watched`, since the record is compared once as the end screen leaves it and
  // once after arriving on the map.
  const auto onTheMap = Record();

  // The same round again, from the same start.
  Quit();
  // As the game has already quit, Launch leaves `options.now` as it was. The second run thus
  // starts near the first one's time instead of where that one ended.
  options.dataDir = again.path();
  PlayTheRound();
  WaitFor(moment);
  const auto counters = [&] {
    return std::pair{Amount("Topbar/TicketCurrency/TicketCurrency"), Amount("Topbar/Gems/Gems")};
  };
  const auto shown = counters();
  const std::string next = LeaveBy(way);
  // Just long enough for the settle to save. The record is read before the next scene can change
  // it, which is why the login, whose record changes hands, is read again below.
  game->Wait(0.1);
  auto left = Record();
  if (way == Way::LogIn) {
    // The account that logs in takes over the guest's record.
    WaitForScene("Splash");
    WaitForScene(next);
    left = Record();
    // and the login earns its award.
    for (const char* key : {"UseId", "FBId", "UserName", "FacebookLogin", "deviceName",
                            "AchievementUnlockedStatus", "AchievementsCompleted"}) {
      left.erase(key);
      watched.erase(key);
    }
  }
  EXPECT_EQ(left, watched) << nlohmann::json::diff(watched, left).dump();
  WaitForScene(next, 3);
  Shot("left_the_end_screen");
  if (way == Way::Suspend) {
    game->SetPaused(false);
    EXPECT_EQ(game->Sees("GotoMap"), moment == Moment::AtTheEnd) << "it plays on from where it stood";
    game->Wait(0.1);
    // The record already holds the whole round, but the counters must still show the amounts from
    // before the pause and rise with each prize.
    EXPECT_EQ(counters(), shown) << "and counts the prizes as it shows them";
    const Awards awards = CollectRewardsSeeingAwards();
    Shot("resumed_end_screen");
    // The awards that the settle unlocked show with the next prize, before the player can leave: once the
    // bar has begun, that is the shadow card that unlocked this one.
    if (moment == Moment::DuringTheBar) {
      EXPECT_THAT(awards.toasts, Contains(withTheCard));
    } else if (moment != Moment::AtTheEnd) {
      EXPECT_THAT(awards.toasts, Contains(gemsAward));
    }
    // At the end the award had already sounded before the pause, so nothing is left to hear. At
    // the other moments it sounds once, after the game resumes.
    EXPECT_EQ(awards.sounds, moment == Moment::AtTheEnd ? 0 : 1) << "and their toast's sound, once";
    EXPECT_EQ(Record(), watched) << "nothing is paid twice";
    EXPECT_EQ(counters(), std::pair(Player().Coins, Player().Gems));
    EXPECT_EQ(game->Text("Topbar/Level"), fmt::format("XP Lvl: {}", Player().Level));
    // and lets the bars follow the record again.
    Tap("Topbar/Menu");
    game->Wait(0.5);
    EXPECT_EQ(game->Text("Sidebar/Profile/XP"), core::GetGormattedAmount(Player().XP));
    Tap("Sidebar/Close");
    game->Wait(0.5);
    Tap("GotoMap");
    WaitForScene("Map");
  }
  if (way == Way::LogIn) return;
  // The next round charges for its tickets at once.
  if (way != Way::InstantGame) {
    EXPECT_EQ(Record(), onTheMap) << nlohmann::json::diff(onTheMap, Record()).dump();
    return;
  }
  // The instant game's round takes its gems with the tickets.
  const int coins = left["Coins"], gems = left["Gems"];
  // The fall in saved coins marks the purchase, and the same save must already have the gems taken
  // off.
  WaitUntil("the next round's tickets", [&] { return Saved()->Coins < coins; });
  EXPECT_EQ(Saved()->Gems, gems - GameConfig::Instance->instantGameCostInGems);
}

std::string NameOf(const ::testing::TestParamInfo<LeaveTheEndScreen::ParamType>& info) {
  // Both tables are indexed by the enum's value, so their order must follow Moment and Way. A new
  // enumerator needs its name here in the same place.
  constexpr const char* kMoments[] = {"BeforeTheRecords", "WithAPopupWaiting", "DuringTheBar", "AtTheEnd"};
  constexpr const char* kWays[] = {"Leave", "BackKey", "InstantGame", "Suspend", "LogIn"};
  return fmt::format("{}_{}", kMoments[static_cast<int>(std::get<0>(info.param))],
                     kWays[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(At, LeaveTheEndScreen,
                         ::testing::Combine(::testing::Values(Moment::BeforeTheRecords,
                                                              Moment::WithAPopupWaiting, Moment::DuringTheBar,
                                                              Moment::AtTheEnd),
                                            ::testing::Values(Way::Leave, Way::BackKey, Way::InstantGame,
                                                              Way::Suspend, Way::LogIn)),
                         NameOf);

}  // namespace
}  // namespace bingo::testing
