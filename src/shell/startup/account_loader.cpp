#include "shell/startup/account_loader.h"

#include "online/cloud/firebase_helper.h"
#include "online/watchdog/internet_checker.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using online::FirebaseHelper;

// Where a cloud record that cannot be read is kept before a sound one takes its place.
constexpr char kDamagedCloudRecordKey[] = "CloudProfileDataDamaged";

Record RecordIn(const std::string& text) {
  if (text.size() <= 4 || text.find("UseId") == std::string::npos) return nullptr;
  const Record record = PlayerProfile::FromJson(text);
  if (!record) {
    Settings().SetString(kDamagedCloudRecordKey, text);
    Settings().Flush();
    Log::Error("The cloud record cannot be read; it is kept under {}", kDamagedCloudRecordKey);
  }
  return record;
}

std::string LogText(const Record& record) { return record ? record->ToLogText() : std::string(); }

std::string ShortDate(DateTime moment) {
  const CivilTime day = moment.Civil();
  return fmt::format("{}/{}/{}", day.month, day.day, day.year);
}

void MarkTutorialDone() {
  Settings().SetInt("FirstLaunch", 1);
  Settings().SetInt("TutorialState", 7);
  Settings().SetInt("IsTutorial", 0);
}

}  // namespace

void AccountLoader::loadUserProfile(Account account) {
  if (std::exchange(busy_, true)) return;
  account_ = std::move(account);
  AfterProbe(&AccountLoader::ReadAccount);
}

void AccountLoader::AfterProbe(void (AccountLoader::*next)(bool)) {
  host_.StartRoutine(
      online::InternetChecker::checkInternetConnection([this, next](bool online) { (this->*next)(online); }));
}

void AccountLoader::ReadRecord(const DatabaseReference& node, Step next) {
  node.GetValueAsync(host_.WhileAlive([this, next](const DataSnapshot& snapshot) {
    if (!snapshot.failed) return (this->*next)(RecordIn(snapshot.rawJson));
    Log::Warning("LoadUserData : Error in retrieving data from firebase");
    busy_ = false;
    listener_.OnCloudReadFailed();
  }));
}

void AccountLoader::ReadAccount(bool online) {
  if (online) {
    listener_.ShowLoading(true);
    ReadRecord(AccountNode(), &AccountLoader::Merge);
  } else if (!PlayStoredRecord()) {
    AddNewPlayer(false);
  }
}

bool AccountLoader::PlayStoredRecord() {
  if (!PlayerProfile::LoadUserFromMemory()) return false;
  Settle(false);
  return true;
}

void AccountLoader::Merge(const Record& cloud) {
  Log::Info("LoadUserData : Json Load: {}", LogText(cloud));
  if (!cloud) return WithoutCloudRecord();
  MarkTutorialDone();
  PlayerProfile::Instance = MergeRecords(account_, PlayerProfile::LoadUserFromMemory(), cloud);
  PlayerProfile::SaveUserToMemory();
  Upload();
  if (PlayerProfile::Instance.Share() != cloud) {
    Log::Info("Vask - After {}",
              account_.social ? "load user from memory" : "userDatabase update with raw json");
  }
  TransferAchievements(*PlayerProfile::Instance);
  Settle(true);
}

void AccountLoader::WithoutCloudRecord() {
  Log::Info("Went inside the addNewPlayer of the if statement");
  const Record stored = PlayerProfile::LoadUserFromMemory();
  if (!stored) return AfterProbe(&AccountLoader::AddNewPlayer);
  Log::Info("Vask - Saving Local Account to server for first time");
  ClaimRecord(account_, *stored);
  Upload();
  Settle(true);
}

void AccountLoader::AddNewPlayer(bool online) {
  Log::Info("Check internet connection in the addNewPlayer function is: {}", online ? "True" : "False");
  if (online) Log::Info("New User : {}", account_.id);
  if (online && account_.social) {
    Settings().Flush();
    return ReadRecord(
        Cloud().GetReference(FirebaseHelper::GUEST_USERS).Child(FirebaseHelper::getGuestUserId()),
        &AccountLoader::AddSocialPlayer);
  }
  // It is not claimed here: a blank record with a social id would win the next merge, against the real one.
  PlayerProfile::Create(account_.id)->ProfileCreatedDate =
      ShortDate(online ? Calendar::LocalNow() : Calendar::UtcNow());
  PlayerProfile::SaveUserToMemory();
  Settings().Flush();
  if (online) Upload();
  Settle(online);
}

void AccountLoader::AddSocialPlayer(const Record& guest) {
  Log::Info("Inside New User : {}", LogText(guest));
  Log::Info("Inside New User Total Coins : {}", guest ? guest->TotalCoins : 0);
  if (guest && guest->TotalCoins >= 1) {
    guest->CheckForTransfer();
    PlayerProfile::Instance = guest;
    MarkTutorialDone();
  } else {
    PlayerProfile::Create(account_.id);
  }
  ClaimRecord(account_, *PlayerProfile::Instance);
  PlayerProfile::Instance->ProfileCreatedDate = ShortDate(Calendar::LocalNow());
  Upload();
  Settle(true);
}

DatabaseReference AccountLoader::AccountNode() const {
  return Cloud()
      .GetReference(account_.social ? FirebaseHelper::FB_USERS : FirebaseHelper::GUEST_USERS)
      .Child(account_.id);
}

void AccountLoader::Upload() const { AccountNode().SetRawJsonValueAsync(PlayerProfile::Instance->ToJson()); }

void AccountLoader::Settle(bool inCloud) {
  busy_ = true;
  PlayerProfile::Instance->LaunchTime = Calendar::UtcNow();
  listener_.OnAccountSettled(inCloud);
}

}  // namespace bingo::shell
