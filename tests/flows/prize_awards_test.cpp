// A prize drawn at the tap and shown when its wheel or reels land: the award it unlocks is in the record
// from the tap, and its toast, its sound and the badge wait for the landing, as the coin counter does.
#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/common/achievement_type.h"
#include "core/record/player_profile.h"
#include "flows/prize_games.h"
#include "flows/round_flow_test.h"
#include "flows/spin_saves.h"
#include "platform/engine/random.h"

namespace bingo::testing {
namespace {

using core::AchievementType;
using core::PlayerProfile;

constexpr char kCaption[] = "5,000 Coins Earned";
constexpr char kAwardSound[] = "Sounds/Effects/achievementSFX";
constexpr char kBadge[] = "Bottombar/You/Notification";

class PrizeAwards;

struct PrizeCase {
  const char* name;
  // Leads from the map up to the tap, with the luck of a winning spin.
  void (*Open)(PrizeAwards&);
  const char* spin;
  // The animation shows the prize.
  bool (*Landed)(PrizeAwards&);
};

void PrintTo(const PrizeCase& prize, std::ostream* out) { *out << prize.name; }

class PrizeAwards : public RoundFlowTest, public ::testing::WithParamInterface<PrizeCase> {
 public:
  // 50 coins short of the first coins award. Every award that comes without a prize is already recorded,
  // so that the start shows none.
  void Regular() {
    LaunchAsRegular([](PlayerProfile& player) {
      player.TotalCoins = 4950;
      player.TotalSlotsSpin = player.TotalWheelSpins = 5;
      for (const AchievementType earned : {AchievementType::GAMES_PLAYED, AchievementType::STAGES_UNLOCKED,
                                           AchievementType::SLOT_GAME_SPINS, AchievementType::WHEEL_SPINS}) {
        player.AchievementUnlockedStatus.Set(earned, 0);
      }
      player.AchievementsCompleted = 4;
    });
  }

  std::string Badge() { return game->Sees(kBadge) ? game->Text(kBadge + std::string("/Text")) : "0"; }
  bool ToastShown() { return game->Sees("AchievementToast/Text"); }
  // Whether the award's sound has started since the last call.
  bool HeardAward() {
    const auto heard = game->Sounds();
    return std::ranges::find(heard, kAwardSound) != heard.end();
  }
  int CoinsAward() {
    return PlayerProfile::Instance->AchievementUnlockedStatus[AchievementType::TOTAL_COINS_HELD];
  }
  int StoredCoinsAward() { return StoredRecord()["AchievementUnlockedStatus"][3].get<int>(); }
};

TEST_P(PrizeAwards, TheAwardOfAPrizeIsRecordedAtTheTapAndShownWhenThePrizeLands) {
  const PrizeCase& prizeCase = GetParam();
  Regular();
  prizeCase.Open(*this);
  ASSERT_FALSE(ToastShown());
  ASSERT_EQ(CoinsAward(), -1);
  const std::string badge = Badge();
  HeardAward();

  Tap(prizeCase.spin);
  EXPECT_EQ(CoinsAward(), 0) << "the record takes the award at the tap";
  EXPECT_EQ(StoredCoinsAward(), 0) << "and saves it";

  bool held = true;
  WaitUntil("the prize to land", [&] {
    if (prizeCase.Landed(*this)) return true;
    held = held && !ToastShown() && !HeardAward() && Badge() == badge;
    return false;
  });
  EXPECT_TRUE(held) << "the award was shown before the prize";
  game->Wait(0.4);
  Shot(fmt::format("award_{}", prizeCase.name));
  ASSERT_TRUE(ToastShown()) << "the award was not shown when the prize landed";
  EXPECT_EQ(game->Text("AchievementToast/Text"), kCaption);
  EXPECT_TRUE(HeardAward());
  EXPECT_EQ(Badge(), std::to_string(std::stoi(badge) + 1));
}

bool WheelLanded(PrizeAwards& test) { return test.game->Sees("Win/Text"); }
bool ReelsLanded(PrizeAwards& test) { return test.game->Text("Machine/Won") != "0"; }

const PrizeCase kCases[] = {
    {"the_hourly_lucky_wheel",
     [](PrizeAwards& test) {
       test.Tap("DailySpin");
       test.game->Wait(1);
       Random::Seed(3);
     },
     "Wheel/Spin", WheelLanded},
    {"the_casinos_fortune_wheel",
     [](PrizeAwards& test) {
       OpenCasinoGame(test, "WheelButton");
       Random::Seed(9);
     },
     "Wheel/Spin", WheelLanded},
    {"the_slot_machine",
     [](PrizeAwards& test) {
       OpenCasinoGame(test, "SlotButton");
       Random::Seed(kSlotWinsFirst);
     },
     "Machine/Spin", ReelsLanded},
    {"the_waiting_rooms_slot",
     [](PrizeAwards& test) {
       CallTheWaitingRoomSlot(test);
       test.game->Wait(1);
       Random::Seed(kSlotWinsFirst);
     },
     "MiniGame/Machine/Spin", ReelsLanded},
};

INSTANTIATE_TEST_SUITE_P(From, PrizeAwards, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bingo::testing
