// A gift node from the cloud: any text is a gift or none, a gift's ids are always usable as cloud keys, and
// what a gift writes reads back as the same gift.
#include <cstdint>
#include <cstdlib>

#include "online/gifts/gift_request.h"
#include "platform/services/cloud_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using bingo::online::GiftRequest;
  const auto gift = GiftRequest::FromJson({reinterpret_cast<const char*>(data), size});
  if (!gift) return 0;
  if (!bingo::IsValidCloudKey(gift->GiftId) || !bingo::IsValidCloudKey(gift->FriendFbId)) std::abort();
  const std::string written = gift->ToJson();
  const auto again = GiftRequest::FromJson(written);
  if (!again || again->ToJson() != written) std::abort();
  return 0;
}
