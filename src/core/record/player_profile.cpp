// A new record, the stored choices, the timers, the dauber and the small statistics.
#include "core/record/player_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/common/achievement_type.h"
#include "core/config/game_config.h"
#include "core/events/event_manager.h"
#include "core/record/login_streak.h"
#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace bingo::core {
namespace {

// Makes a new player's record and answers the small questions about it: stored choices, timers,
// dauber colour, play time and favourite power-up. Create makes the record current, then MakeNew
// fills it and sizes its arrays, so later loops over stored entries see a full set. The getters
// leave stored fields as they are and correct a value out of range only in what they return. The
// setters and timer methods here publish their field as an event and do not write the record to
// the device; only the login streak asks for a save.
constexpr int kMaxTickets = 4;
constexpr int kMaxCardLevel = 4;

// Both bounds count as in range. The fallback may lie outside them, as the -1 for no passive
// power-up does.
int InRangeOr(int value, int low, int high, int fallback) {
  return value >= low && value <= high ? value : fallback;
}

std::size_t Hash(Color color) {
  std::size_t hash = 0;
  for (float part : {color.r, color.g, color.b, color.a}) hash = hash * 31 + std::hash<float>{}(part);
  return hash;
}

}  // namespace

Current<PlayerProfile> PlayerProfile::Instance;

std::shared_ptr<PlayerProfile> PlayerProfile::Create(std::string userId) {
  auto record = std::make_shared<PlayerProfile>();
  Instance = record;
  record->MakeNew();
  record->UseId = std::move(userId);
  return record;
}

void PlayerProfile::MakeNew() {
  UserName = "Guest";
  FBId = "none";
  Level = 1;
  noOfCardBought = 1;
  cardLevel = 1;
  passivePowerUp = -1;
  TotalTimePlayed = "00:00:00";
  // Grow stores real entries up to the given count. Without it reads would still give defaults,
  // but loops that use size(), such as the one for the favourite power-up, would see nothing.
  AchievementUnlockedStatus.Grow(kAchievementTypes);
  AchievementCollectedStatus.Grow(kAchievementStages);
  currentCityCompletedIndex = -1;
  currentCityCompletedStatus.Grow(GameConst::MAX_LEVELS);
  CurrentCityUnlocked = -1;
  CitiesVisitedCount.Grow(GameConst::MAX_LEVELS);
  NewUnlockedShadowCardIndex = -1;
  secondUnlockedShadowCardIndex = -1;
  DaubsUnlocked.Grow(kDauberStyles);
  PassivePowerupUsed.Grow(GameConst::MAX_PASSIVE_POWER_UP);
  SelectedDaubColor.Grow(3);
  HasCompletedInitialTransfer = true;
  InitPowerups();
}

// Reads the configuration, so that must be in place before a record is made, and also before one
// is read, because FromJson builds a new record for its fallbacks.
void PlayerProfile::InitPowerups() { PowerupCount = GameConfig::Instance->InitialPowerupCount; }

int PlayerProfile::GetSelectedDaub() const { return InRangeOr(SelectedDaub, 0, kDauberStyles - 1, 0); }
int PlayerProfile::GetCardLevel() const { return InRangeOr(cardLevel, 1, kMaxCardLevel, 1); }
// Clamped, unlike the card level: a stored 9 gives 4 tickets here, while a card level of 9 gives
// 1.
int PlayerProfile::GetNoOfCardBought() const { return std::clamp(noOfCardBought, 1, kMaxTickets); }

PassivePowerupType PlayerProfile::GetPassivePowerUp() const {
  return static_cast<PassivePowerupType>(InRangeOr(passivePowerUp, 0, kPassivePowerupKinds - 1, -1));
}

void PlayerProfile::RegisterLoginForStreak() {
  // Needs a current record. The save happens only when RegisterLogin returns true.
  if (RegisterLogin(*Instance, Calendar::UtcNow())) SaveUserToMemory();
}

void PlayerProfile::SaveDailyRewardTimer() const {
  Log::Info("Timer scheduled");
  EventManager::TriggerUpdateLongValueEvent(FBKeys::DAILY_REWARD_TIME, dailyRewardTime);
}

void PlayerProfile::SaveDailySpinTimer() const {
  Log::Info("Timer scheduled");
  EventManager::TriggerUpdateLongValueEvent(FBKeys::DAILY_SPIN_TIME, dailySpinTime);
}

void PlayerProfile::SetDaubColor(Color color) {
  SelectedDaubColor.Set(0, color.r);
  SelectedDaubColor.Set(1, color.g);
  SelectedDaubColor.Set(2, color.b);
  // Published after all three channels are set, so that the event carries the whole new colour.
  // Alpha is not stored; GetDaubColor supplies 1.
  EventManager::TriggerUpdateFloatArrayValueEvent(FBKeys::SELECTED_DAUB_COLOR, SelectedDaubColor);
}

Color PlayerProfile::GetDaubColor() const {
  return {SelectedDaubColor[0], SelectedDaubColor[1], SelectedDaubColor[2], 1};
}

bool PlayerProfile::IsCurrentDaubColor(Color color) const {
  const Color chosen = GetDaubColor();
  Log::Info("hash code 0: {}, has code 1: {}", Hash(chosen), Hash(color));
  return color == chosen;
}

std::string PlayerProfile::GetTotalTimePlayed() const {
  const bool usable = std::isfinite(gamePlayTime) && gamePlayTime > 0;
  // The remainder is taken before the cast, so the value always fits an int. For example, 90125
  // seconds leave 3725 after one whole day, which prints as 01:02:05.
  const int seconds = usable ? static_cast<int>(std::fmod(gamePlayTime, 24 * 3600.0)) : 0;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int PlayerProfile::GetFavPassivePowerUpIndex() const {
  int favourite = -1;
  int most = 0;
  for (int kind = 0; kind < PassivePowerupUsed.size(); ++kind) {
    // Strictly greater, starting from 0: counts of 0, 3, 3 give index 1, and with no use at all
    // the result stays -1.
    if (PassivePowerupUsed[kind] > most) {
      most = PassivePowerupUsed[kind];
      favourite = kind;
    }
  }
  return favourite;
}

std::string PlayerProfile::GetFavPassivePowerup() const {
  static constexpr std::array kNames{"Rivuve's Purse", "Bingo's Guitar", "Lucky Dice", "Martini",
                                     "Lion's Crown"};
  // The -1 for no favourite becomes a huge unsigned number, so the single comparison below also
  // turns it into "None".
  const auto index = static_cast<std::size_t>(GetFavPassivePowerUpIndex());
  return index < kNames.size() ? kNames[index] : "None";
}

int PlayerProfile::GetRandomShadowCard() {
  int slot = Random::Range(0, GameConst::SHADOW_CARD_PER_LEVEL);
  // A repeat moves to a neighbour that is still in range: 0 becomes 1, 1 becomes 0 and 2 becomes
  // 1.
  if (slot == lastRandom) slot += slot == 0 ? 1 : -1;
  lastRandom = slot;
  Log::Info("Card ID = {}", slot);
  return slot;
}

}  // namespace bingo::core
