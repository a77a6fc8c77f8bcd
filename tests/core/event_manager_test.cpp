// The event hub: who hears, and what is saved.
#include "core/events/event_manager.h"

#include <gmock/gmock.h>

#include "core/record/player_profile.h"
#include "platform/services/settings_store.h"
#include "support/run_test.h"

namespace bingo::core {
namespace {

using EventManagerTest = testing::RunTest;

// Sums up the amounts it hears, so that the total shows which triggers arrived and how many times.
struct Tally : Mortal {
  void OnItem(CollectedItemType, int amount) { total += amount; }
  int total = 0;
};

TEST_F(EventManagerTest, AListenerIsItsReceiverAndFunctionAndGameplayEventsDoNotSave) {
  PlayerProfile::Create("G_1");
  Tally twice, once;
  EventManager::AddCollectItemListener(&twice, &Tally::OnItem);
  EventManager::AddCollectItemListener(&once, &Tally::OnItem);
  EventManager::AddCollectItemListener(&twice, &Tally::OnItem);
  EventManager::TriggerCollectItemNotification(CollectedItemType::DAUBS, 1);
  // Takes away one of the two registrations of this receiver and leaves the other receiver with
  // the same function alone. The first trigger gave 2 and 1, the second adds 10 to both, hence 12
  // and 11.
  EventManager::RemoveCollectItemListener(&twice, &Tally::OnItem);
  EventManager::TriggerCollectItemNotification(CollectedItemType::DAUBS, 10);
  EXPECT_EQ(twice.total, 12);
  EXPECT_EQ(once.total, 11);
  EXPECT_FALSE(Settings().HasKey("PlayerProfileData"));
}

TEST_F(EventManagerTest, EveryKindOfValueIsSavedWithoutAListener) {
  auto player = PlayerProfile::Create("G_1");
  // One trigger for each kind of value. The timer and the colour go through methods of the record,
  // which have to end in a save like the others.
  const std::function<void()> triggers[] = {
      [&] { EventManager::TriggerUpdateIntValueEvent(FBKeys::COINS, player->Coins); },
      [&] { EventManager::TriggerUpdateFloatValueEvent(FBKeys::GAME_PLAY_TIME, player->gamePlayTime); },
      [&] { player->SaveDailySpinTimer(); },
      [&] { EventManager::TriggerUpdateBoolValueEvent(FBKeys::RETURN_COINS, player->bReturnCoins); },
      [&] { EventManager::TriggerUpdateStringValueEvent(FBKeys::FCM_ID, player->fcmID); },
      [&] { EventManager::TriggerUpdateIntArrayValueEvent(FBKeys::POWERUP_COUNT, player->PowerupCount); },
      [&] {
        EventManager::TriggerUpdateListValueEvent(FBKeys::CITIES_VISITED_COUNT, player->CitiesVisitedCount);
      },
      [&] { EventManager::TriggerUpdateBoolArrayValueEvent(FBKeys::DAUBS_UNLOCKED, player->DaubsUnlocked); },
      [&] { player->SetDaubColor(kWhite); },
  };
  for (const auto& trigger : triggers) {
    // Changes the record before each trigger, so that the text stored by the previous one no
    // longer matches and only a new save can pass.
    ++player->Coins;
    trigger();
    EXPECT_EQ(Settings().GetString("PlayerProfileData"), player->ToJson());
  }
}

TEST_F(EventManagerTest, ListenersHearFirstAndAFailingOneDoesNotStopTheSave) {
  // Needs more than 32 bits, so the listener and the saved record both show whether the value is
  // cut on its way.
  PlayerProfile::Create("G_1")->dailyRewardTime = 1LL << 60;
  Tally owner;
  std::string heard;
  EventManager::AddUpdateLongValueEvent(&owner, [&](const std::string& key, std::int64_t value) {
    // Looks for the stored record while the listener is still running: it must not be there yet,
    // since listeners are heard before the save.
    heard = fmt::format("{} {} {}", key, value >> 60, Settings().HasKey("PlayerProfileData"));
    throw std::runtime_error("no cloud yet");
  });
  // Announces the listener's exception to the fixture before the trigger. The hub has to catch it,
  // because the save that follows is checked below.
  expectedFaults = 1;
  PlayerProfile::Instance->SaveDailyRewardTimer();
  EXPECT_EQ(heard, "dailyRewardTime 1 false");
  EXPECT_EQ(PlayerProfile::LoadUserFromMemory()->dailyRewardTime, 1LL << 60);
}

}  // namespace
}  // namespace bingo::core
