/*
 * Keeps each gift request in two cloud trees: the asker's copy under REQUEST_BY_ME, which carries
 * the status, and the friend's copy under REQUEST_TO_ME, which goes once the gift is granted or
 * withdrawn. A gift moves from Pending to Granted to Collected, and MayChange checks the status
 * before each step. Granting, collecting and giving back go through CloudWriteQueue. The player's
 * record remembers the ids granted and collected, so that a list read before the cloud has caught
 * up does not offer them again.
 */
#include "online/gifts/gift_protocol.h"

#include <algorithm>

#include "core/common/debug_log.h"
#include "core/record/player_profile.h"
#include "online/cloud/cloud_write_queue.h"
#include "online/social/fb_helper.h"
#include "platform/services/cloud_database.h"

namespace bingo::online {
namespace {

using core::PlayerProfile;

// A record that has never had a social account says "none", which must not become a list all guests share.
std::string MyId() {
  const std::string& id = PlayerProfile::Instance->FBId;
  return id == "none" ? std::string() : id;
}

const std::string& MyName() { return PlayerProfile::Instance->UserName; }

DatabaseReference AskedBy(const std::string& id) {
  return Cloud().GetReference(GiftProtocol::REQUEST_BY_ME).Child(id);
}

DatabaseReference AskedOf(const std::string& id) {
  return Cloud().GetReference(GiftProtocol::REQUEST_TO_ME).Child(id);
}

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

// A write of the gift's own still waits: until the cloud has it, the cloud may offer the gift again.
bool Waits(const PlayerProfile& record, const std::string& id) {
  return std::ranges::any_of(record.pendingCloudWrites, [&id](const core::PendingCloudWrite& write) {
    // A gift's path is tree, player, gift id and, for a status, "Status"; so the id is at index 2,
    // and shorter paths belong to other writes.
    return write.path.size() >= 3 && write.path[2] == id;
  });
}

// The memory of a payment lasts while its writes wait or the cloud still offers the gift, however many.
// `gifts` are the list as the cloud holds it.
void ForgetSettled(const std::string& tree, const std::vector<FriendGiftRequest>& gifts) {
  PlayerProfile& record = *PlayerProfile::Instance;
  const bool mine = tree == GiftProtocol::REQUEST_BY_ME;
  // The status at which the cloud still offers the step the record has already taken: collecting
  // in the player's own list, granting in the other.
  const GiftStatus offered = mine ? GiftStatus::Granted : GiftStatus::Pending;
  // A collected gift that the cloud still shows as Granted is kept; once its write is gone and the
  // cloud says Collected, or lists it no more, its id is dropped.
  std::erase_if(mine ? record.collectedGifts : record.givenGifts, [&](const std::string& id) {
    return !Waits(record, id) && std::ranges::none_of(gifts, [&](const FriendGiftRequest& gift) {
      return gift.Gift.GiftId == id && gift.Gift.Status == offered;
    });
  });
}

// The cloud may still offer a gift that the record has settled while its writes wait.
GiftRequest AsSettled(GiftRequest gift, const std::string& tree) {
  // Only the copy handed on is changed. CollectGift and GrantGiftRequest refuse the same gift by
  // the same lists of ids.
  const PlayerProfile& record = *PlayerProfile::Instance;
  if (tree == GiftProtocol::REQUEST_BY_ME && gift.Status == GiftStatus::Granted &&
      Holds(record.collectedGifts, gift.GiftId)) {
    gift.Status = GiftStatus::Collected;
  } else if (tree == GiftProtocol::REQUEST_TO_ME && gift.Status == GiftStatus::Pending &&
             Holds(record.givenGifts, gift.GiftId)) {
    gift.Status = GiftStatus::Granted;
  }
  return gift;
}

std::string NewGiftId() { return Cloud().GetReference(GiftProtocol::REQUEST_BY_ME).Push().Key(); }

// Checked before the first write, so that the two trees are changed together or not at all.
bool MayChange(const GiftRequest& gift, GiftStatus from) {
  // All three ids become parts of cloud paths, so one unusable id stops the whole change. A wrong
  // status is refused without a log line.
  if (IsValidCloudKey(MyId()) && IsValidCloudKey(gift.FriendFbId) && IsValidCloudKey(gift.GiftId)) {
    return gift.Status == from;
  }
  Log::Error("Gift refused: the player, the friend or the gift has no usable id");
  return false;
}

// Gifts' statuses live in the asker's copy.
void QueueStatus(PlayerProfile& record, const std::string& asker, const std::string& giftId,
                 GiftStatus status) {
  // Writes the one field as a bare number and leaves the rest of the asker's copy alone.
  CloudWriteQueue::Add(record, {GiftProtocol::REQUEST_BY_ME, asker, giftId, "Status"},
                       std::to_string(static_cast<int>(status)));
}

// Turns the gift round for the other side's tree, where the friend is the player. It works on its
// own copy, so the caller's gift still names the real friend.
GiftRequest AsSeenByFriend(GiftRequest gift) {
  gift.FriendFbId = MyId();
  gift.FriendName = MyName();
  return gift;
}

void AnnounceGift(const GiftRequest& gift, int quantity) {
  FBHelper::Instance->RequestFriendsForGifts(
      fmt::format("{} gave you {} {}", MyName(), quantity, gift.GiftItem), {gift.FriendFbId});
}

std::vector<FriendGiftRequest> GiftsIn(const DataSnapshot& list) {
  std::vector<FriendGiftRequest> gifts;
  if (!list.rawJson.empty()) core::DebugLog("Gift Req Snapshot: {}", list.rawJson);
  for (const std::string& text : list.Children()) {
    core::DebugLog("Gift request loaded: {}", text);
    const auto gift = GiftRequest::FromJson(text);
    if (!gift) {
      Log::Warning("A record in the gift list is not a gift; it is skipped");
      continue;
    }
    // The picture comes from the present friend list; a gift from someone who is not in it is
    // still listed, with an empty icon.
    const FBFriend* other = FBHelper::Instance->FindFriend(gift->FriendFbId);
    gifts.push_back({*gift, other ? other->Icon : std::string()});
  }
  return gifts;
}

}  // namespace

void GiftProtocol::RequestFriendsForGifts(const std::string& giftItem, int amount,
                                          const std::string& strAmount,
                                          const std::vector<std::string>& requestedFriends) {
  for (const std::string& id : requestedFriends) {
    // The friend's name is stored in the gift, so an id that is not in the friend list gets no
    // request.
    if (const FBFriend* asked = FBHelper::Instance->FindFriend(id)) {
      RequestGift({.FriendFbId = id, .FriendName = asked->UserName, .GiftItem = giftItem, .Amount = amount});
    }
  }
  FBHelper::Instance->RequestFriendsForGifts(
      fmt::format("{} requested you {} {}", MyName(), strAmount, giftItem), requestedFriends);
}

bool GiftProtocol::RequestGift(GiftRequest gift) {
  // Has to come before MayChange, which also checks the gift's id. Both trees use this one id for
  // the gift.
  gift.GiftId = NewGiftId();
  if (!MayChange(gift, GiftStatus::Pending)) return false;
  // No balance changes here, so both copies go straight out instead of through the queue that the
  // paid steps use.
  AskedBy(MyId()).Child(gift.GiftId).SetRawJsonValueAsync(gift.ToJson());
  AskedOf(gift.FriendFbId).Child(gift.GiftId).SetRawJsonValueAsync(AsSeenByFriend(gift).ToJson());
  return true;
}

// False means that neither the record nor the cloud was changed, so a payment can be tied to true.
bool GiftProtocol::GrantGiftRequest(const GiftRequest& gift, int quantity) {
  PlayerProfile& record = *PlayerProfile::Instance;
  // The gift in hand may still say Pending after it was granted; the remembered id stops a second
  // grant.
  if (!MayChange(gift, GiftStatus::Pending) || Holds(record.givenGifts, gift.GiftId)) return false;
  record.givenGifts.push_back(gift.GiftId);
  // If player 1 grants gift g to friend 2, the JSON null removes REQUEST_TO_ME/1/g, and the next
  // line sets Status in REQUEST_BY_ME/2/g, because the friend is the asker.
  CloudWriteQueue::Add(record, {REQUEST_TO_ME, MyId(), gift.GiftId}, "null");
  QueueStatus(record, gift.FriendFbId, gift.GiftId, GiftStatus::Granted);
  AnnounceGift(gift, quantity);
  return true;
}

bool GiftProtocol::CollectGift(const GiftRequest& gift) {
  PlayerProfile& record = *PlayerProfile::Instance;
  if (!MayChange(gift, GiftStatus::Granted) || Holds(record.collectedGifts, gift.GiftId)) return false;
  record.collectedGifts.push_back(gift.GiftId);
  // The player is the asker here, and the friend's copy went with the grant, so one write is
  // enough.
  QueueStatus(record, MyId(), gift.GiftId, GiftStatus::Collected);
  return true;
}

// Only a gift still Pending in the caller's copy can be withdrawn; both trees then lose it.
bool GiftProtocol::WithdrawGiftRequest(const GiftRequest& gift) {
  if (!MayChange(gift, GiftStatus::Pending)) return false;
  AskedBy(MyId()).Child(gift.GiftId).RemoveValueAsync();
  AskedOf(gift.FriendFbId).Child(gift.GiftId).RemoveValueAsync();
  return true;
}

bool GiftProtocol::GiveBackGift(GiftRequest gift, int quantity) {
  if (!MayChange(gift, GiftStatus::Collected)) return false;
  // The check above was about the gift received. From here on it is a new one, with its own id,
  // already Granted, so that the friend can collect it without a request.
  gift.GiftId = NewGiftId();
  gift.Status = GiftStatus::Granted;
  // Charged at the tap: the friend's copy waits with the charge until the cloud takes it.
  CloudWriteQueue::Add(*PlayerProfile::Instance, {REQUEST_BY_ME, gift.FriendFbId, gift.GiftId},
                       AsSeenByFriend(gift).ToJson());
  AnnounceGift(gift, quantity);
  return true;
}

void GiftProtocol::LoadGiftRequest(const std::string& request_by) {
  // The tree's name is captured by value, because the answer may come after this method has
  // returned.
  Cloud().GetReference(request_by).Child(MyId()).GetValueAsync([request_by](const DataSnapshot& list) {
    if (list.failed) Log::Warning("Gift request loading failed");
    std::vector<FriendGiftRequest> gifts = GiftsIn(list);
    // A failed read gives no gifts, which would look as if the cloud offered none, and ids still
    // needed would be forgotten.
    if (!list.failed) ForgetSettled(request_by, gifts);
    // Must follow ForgetSettled, which compares the statuses as the cloud holds them. The other
    // way round, a collected gift would no longer look offered, and its id could be dropped while
    // the cloud still says Granted.
    for (FriendGiftRequest& gift : gifts) gift.Gift = AsSettled(gift.Gift, request_by);
    // The flag says that there are gifts, not that the read worked: an empty list raises false as
    // well.
    FriendGiftRequestLoadEvent.Raise(!gifts.empty(), gifts, request_by);
  });
}

}  // namespace bingo::online
