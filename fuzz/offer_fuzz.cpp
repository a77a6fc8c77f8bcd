// The cloud's offer configuration: any text gives packs or none, without a crash.
#include <cstdint>
#include <cstdlib>

#include "core/config/offer_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto offers = bingo::core::OfferConfig::FromJson({reinterpret_cast<const char*>(data), size});
  // A pack is made for each entry of the list, so there can never be more packs than bytes.
  if (offers && offers->MixPack.size() > size) std::abort();
  return 0;
}
