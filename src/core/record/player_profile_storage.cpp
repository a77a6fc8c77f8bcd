// The record on the device: saving, loading and the migration of older saves.
#include <algorithm>
#include <utility>

#include "core/data/json_view.h"
#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "core/record/record_json.h"
#include "platform/engine/log.h"
#include "platform/services/settings_store.h"

namespace bingo::core {
namespace {

// Moves the player record between memory and the settings store as JSON text. Loading parses the
// text, turns older flat arrays into city records and then makes the result current; a text that
// cannot be parsed is first copied under a second key. Saving writes the current record, but while
// a SavedTogether lives it only notes the request, and the end of the last one does the write. The
// hold count and the noted request are shared by the whole program, not kept per record.
auto CharacterCount(std::string_view utf8) {
  return std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xc0) != 0x80; });
}

void MigrateCity(const PlayerData& legacy, int id, UsersCity& city) {
  for (int slot = 0; slot < GameConst::SHADOW_CARD_PER_LEVEL; ++slot) {
    // Cards are numbered through all cities: with three to a city, slot 1 of city 2 is card 2 * 3
    // + 1 = 7.
    const int card = id * GameConst::SHADOW_CARD_PER_LEVEL + slot;
    if (legacy.ShadowCardsUnlocked[card] >= 1) city.UpdateShadowCard(card, legacy.ShadowCardsUnlocked[card]);
  }
  // The older arrays may be shorter than the list of cities; a city beyond their end keeps the
  // count it has.
  if (id < legacy.TotalBingos.size()) {
    city.SetBingoCount(Enumerators::bingoType::Normal, legacy.TotalBingos[id]);
  }
  if (id < legacy.TotalBlackoutBingos.size()) {
    city.SetBingoCount(Enumerators::bingoType::FourCorner, legacy.TotalBlackoutBingos[id]);
  }
  city.SetNewlyUnlockedFlag(false);
}

}  // namespace

std::string PlayerProfile::ToJson() const { return WriteRecord(*this); }

std::string PlayerProfile::ToLogText() const {
  // Works on a copy, so clearing the token for the log leaves the real record's token in place.
  PlayerData copy = *this;
  copy.fcmID.clear();
  return WriteRecord(copy);
}

std::shared_ptr<PlayerProfile> PlayerProfile::FromJson(std::string_view text) {
  PlayerProfile fresh;
  fresh.MakeNew();
  // Starts from default values, not from a new player's. A key absent from the text keeps its
  // default; only a value that is present but unreadable is taken from `fresh`.
  auto record = std::make_shared<PlayerProfile>();
  try {
    ReadRecord(text, *record, fresh);
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
  return record;
}

namespace {
int savesHeld = 0;
bool saveAsked = false;
}  // namespace

PlayerProfile::SavedTogether::SavedTogether() { ++savesHeld; }

PlayerProfile::SavedTogether::~SavedTogether() {
  // With nested holds only the last to end saves. The count is already 0 when the save is called,
  // so that call writes instead of being noted again.
  if (--savesHeld == 0 && std::exchange(saveAsked, false)) SaveUserToMemory();
}

bool PlayerProfile::SaveUserToMemory() {
  if (!Instance) {
    Log::Warning("There is no player record to save");
    return false;
  }
  if (savesHeld > 0) {
    // True here means that the request was noted, not that anything has been written. Any number
    // of requests lead to one write.
    saveAsked = true;
    return true;
  }
  return Settings().SetString(kStorageKey, Instance->ToJson());
}

bool PlayerProfile::SaveAndFlush() {
  if (Instance) SaveUserToMemory();
  // A flush writes again whatever the store refused, the record included.
  return Settings().Flush();
}

std::shared_ptr<PlayerProfile> PlayerProfile::LoadUserFromMemory() {
  const std::string text = Settings().GetString(kStorageKey);
  Log::Info("Profile string size {}", CharacterCount(text));
  const std::shared_ptr<PlayerProfile> record = text.empty() ? nullptr : FromJson(text);
  Log::Info("Profile value -> {}", record ? record->ToLogText() : "");
  if (record) {
    record->CheckForTransfer();
  } else if (!text.empty()) {
    // The start-up is about to save a new record over it.
    if (Settings().SetString(kDamagedStorageKey, text) && Settings().Flush()) {
      Log::Error("The stored player record cannot be read; its text is kept under {}", kDamagedStorageKey);
    }
  }
  // Also assigned when null, so a failed load leaves no earlier record current.
  Instance = record;
  return record;
}

void PlayerProfile::CheckForTransfer() {
  // A record with any regular city has nothing to transfer, so a second call changes nothing.
  if (!ownedCities.empty()) return;
  for (int id = 0; id < CitiesUnlocked.size(); ++id) {
    if (!CitiesUnlocked[id]) continue;
    UsersCity* city = GetUsersCityByModelId(id);
    // A city already owned under this id is updated in place, and otherwise a new one is added.
    // Flags of true, false, true lead to cities 0 and 2.
    MigrateCity(*this, id, city ? *city : AddUsersCity(GameFactory::CreateNewCityForUser(id)));
  }
  if (ownedCities.empty()) AddUsersCity(GameFactory::CreateNewCityForUser(0));
}

}  // namespace bingo::core
