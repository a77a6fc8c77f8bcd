// Gifts between friends: their records in the two mirrored cloud trees, and the notices that go with them.
#pragma once

#include <string>
#include <vector>

#include "online/gifts/gift_request.h"
#include "platform/engine/event.h"

namespace bingo::online {

// Writes are not awaited, and balances are the caller's business. A collect, a grant and a gift given back
// are payments, though: their writes are queued in the player record with the gift's id (CloudWriteQueue),
// for the caller to save with the balance and then send, and a gift that the record holds as collected or
// given loads as such. An operation that answers false has done nothing: an id cannot be a cloud key, or the
// gift's status does not allow it.
class GiftProtocol {
 public:
  static constexpr char REQUEST_BY_ME[] = "request_by_me";
  static constexpr char REQUEST_TO_ME[] = "request_to_me";

  // Success, the records, and the tree that was read. An empty list counts as a failure.
  static inline Event<bool, std::vector<FriendGiftRequest>, std::string> FriendGiftRequestLoadEvent;

  // `amount` is the tier and `strAmount` its quantity.
  static void RequestFriendsForGifts(const std::string& giftItem, int amount, const std::string& strAmount,
                                     const std::vector<std::string>& requestedFriends);
  static bool RequestGift(GiftRequest gift);
  static bool GrantGiftRequest(const GiftRequest& gift, int quantity);
  static bool CollectGift(const GiftRequest& gift);
  static bool WithdrawGiftRequest(const GiftRequest& gift);
  static bool GiveBackGift(GiftRequest gift, int quantity);
  static void LoadGiftRequest(const std::string& request_by);
};

}  // namespace bingo::online
