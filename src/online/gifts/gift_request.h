// A gift between two friends, as the cloud stores it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bingo::online {

enum class GiftStatus { Pending, Granted, Collected };

struct GiftRequest {
  // The record's key in both trees.
  std::string GiftId;
  // The other party, as seen from the tree that holds this copy.
  std::string FriendFbId;
  std::string FriendName;
  // "Coins", "Gems" or a power-up's name.
  std::string GiftItem;
  // The tier's index, not the quantity.
  int Amount = 0;
  GiftStatus Status = GiftStatus::Pending;

  std::string ToJson() const;
  // None for text that is no gift, or whose ids cannot be cloud keys.
  static std::optional<GiftRequest> FromJson(std::string_view text);
};

struct FriendGiftRequest {
  GiftRequest Gift;
  // The other party's picture; empty for someone who is not in the friend list.
  std::string Icon;
};

}  // namespace bingo::online
