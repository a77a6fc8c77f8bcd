#include "shell/startup/account_loader.h"

#include "online/cloud/cloud_write_queue.h"
#include "online/cloud/firebase_helper.h"
#include "online/cloud/record_upload.h"
#include "online/watchdog/internet_checker.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::shell {
namespace {

using core::PlayerProfile;
using online::FirebaseHelper;

// Where the device keeps a copy of a cloud text that is no record at all.
constexpr char kDamagedCloudRecordKey[] = "CloudProfileDataDamaged";
// The account whose record on the device was made new while its node held no record. Once the node is
// mended, the record there plays.
constexpr char kMadeWithoutCloudKey[] = "ProfileDataMadeWithoutCloud";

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

AccountLoader::NodeRecord AccountLoader::RecordIn(const std::string& text) {
  if (text.size() <= 4 || text.find("UseId") == std::string::npos) return {};
  if (Record record = PlayerProfile::FromJson(text))
    return {std::move(record), false, online::UploadMarkIn(text)};
  Settings().SetString(kDamagedCloudRecordKey, text);
  Settings().Flush();
  Log::Error("The cloud record cannot be read; it is kept under {}", kDamagedCloudRecordKey);
  return {.unreadable = true};
}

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

void AccountLoader::Merge(const NodeRecord& node) {
  const Record& cloud = node.record;
  Log::Info("LoadUserData : Json Load: {}", LogText(cloud));
  if (node.unreadable) return PlayWithoutCloud();
  if (!cloud) return WithoutCloudRecord();
  MarkTutorialDone();
  Record stored = PlayerProfile::LoadUserFromMemory();
  if (stored && Settings().GetString(kMadeWithoutCloudKey) == account_.id) {
    Log::Warning("The record on this device was made while the cloud's could not be read; the cloud's plays");
    stored = nullptr;
  }
  // What the device sent whole and never heard of: the cloud's copy tells whether it landed.
  if (stored) online::CloudWriteQueue::Learned(*stored, AccountPath(account_), node.uploadMark);
  PlayerProfile::Instance = MergeRecords(account_, stored, cloud);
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

// Any record written to the node would take the place of the one that an operator may still mend there.
void AccountLoader::PlayWithoutCloud() {
  Log::Warning("The account's cloud record is left as it stands; this device plays without it");
  if (PlayStoredRecord()) return;
  Settings().SetString(kMadeWithoutCloudKey, account_.id);
  MakeNewPlayer(false);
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
  MakeNewPlayer(online);
}

// Also for the account's node when `upload` is set; else for this device alone.
void AccountLoader::MakeNewPlayer(bool upload) {
  // It is not claimed here: a blank record with a social id would win the next merge, against the real one.
  PlayerProfile::Create(account_.id)->ProfileCreatedDate =
      ShortDate(upload ? Calendar::LocalNow() : Calendar::UtcNow());
  PlayerProfile::SaveUserToMemory();
  Settings().Flush();
  if (upload) Upload();
  Settle(upload);
}

void AccountLoader::AddSocialPlayer(const NodeRecord& node) {
  const Record& guest = node.record;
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

DatabaseReference AccountLoader::AccountNode() const { return Cloud().At(AccountPath(account_)); }

// The copy carries the grant cleared: once it is in, the writes that would clear it are done with.
void AccountLoader::Upload() const {
  online::UploadRecord(PlayerProfile::Instance.Share(), AccountPath(account_));
}

void AccountLoader::Settle(bool inCloud) {
  busy_ = true;
  if (inCloud) Settings().DeleteKey(kMadeWithoutCloudKey);
  PlayerProfile::Instance->LaunchTime = Calendar::UtcNow();
  listener_.OnAccountSettled(inCloud);
}

}  // namespace bingo::shell
