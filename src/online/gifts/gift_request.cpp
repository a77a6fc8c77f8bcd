/*
 * Writes a gift as JSON text and reads one back, allowing for text that is damaged or foreign.
 * ToJson keeps the fields in a fixed order; FromJson fills a gift from the keys it finds and from
 * defaults, then lets the two ids decide whether it counts.
 */
#include "online/gifts/gift_request.h"

#include <nlohmann/json.hpp>

#include "platform/services/cloud_database.h"

namespace bingo::online {
namespace {

using nlohmann::json;

// Checked, because a number that is cut down to an int could pass for another tier or status.
int WholeNumber(const json& record, const char* key) {
  const json value = record.value(key, json(0));
  // 4294967297 would come back from get<int>() as 1, so the result is compared with the original
  // and -1 is answered. An absent key reads as 0.
  return value.is_number_integer() && value == value.get<int>() ? value.get<int>() : -1;
}

}  // namespace

std::string GiftRequest::ToJson() const {
  const nlohmann::ordered_json record{{"GiftId", GiftId},         {"FriendFbId", FriendFbId},
                                      {"FriendName", FriendName}, {"GiftItem", GiftItem},
                                      {"Amount", Amount},         {"Status", static_cast<int>(Status)}};
  // Invalid UTF-8, say in a friend's name, is replaced; by default dump would throw.
  return record.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<GiftRequest> GiftRequest::FromJson(std::string_view text) {
  try {
    const json record = json::parse(text);
    GiftRequest gift{.GiftId = record.value("GiftId", ""),
                     .FriendFbId = record.value("FriendFbId", ""),
                     .FriendName = record.value("FriendName", ""),
                     .GiftItem = record.value("GiftItem", ""),
                     .Amount = WholeNumber(record, "Amount"),
                     .Status = static_cast<GiftStatus>(WholeNumber(record, "Status"))};
    if (IsValidCloudKey(gift.GiftId) && IsValidCloudKey(gift.FriendFbId)) return gift;
  } catch (const json::exception&) {
    // Not a gift.
  }
  return std::nullopt;
}

}  // namespace bingo::online
