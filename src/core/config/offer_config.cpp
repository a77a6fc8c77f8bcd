/*
 * Turns the offer text into a list of packs: FromJson parses it, JsonView calls MixPack::Read for
 * each element, and a DataError anywhere on that path ends as a log line and no value, never as a
 * partial list.
 */
#include "core/config/offer_config.h"

#include "core/data/json_view.h"
#include "platform/engine/log.h"

namespace bingo::core {

Current<OfferConfig> OfferConfig::Instance{[] { return OfferConfig{}; }};

// An absent or null key keeps the field's default, so a pack without "isActive" reads as inactive;
// a value of the wrong type throws. Keys are case-sensitive: "Gems" is capitalised, "coins" is
// not.
MixPack MixPack::Read(const JsonView& json) {
  MixPack pack;
  json.GetIfPresent("id", pack.id);
  json.GetIfPresent("coins", pack.coins);
  json.GetIfPresent("Gems", pack.Gems);
  json.GetIfPresent("powerUpCount", pack.powerUpCount);
  json.GetIfPresent("isActive", pack.isActive);
  json.GetIfPresent("isNewUser", pack.isNewUser);
  json.GetIfPresent("isWelcomeBackOffer", pack.isWelcomeBackOffer);
  json.GetIfPresent("isValuePack", pack.isValuePack);
  json.GetIfPresent("isActiveForAndroid", pack.isActiveForAndroid);
  json.GetIfPresent("isActiveForIOS", pack.isActiveForIOS);
  return pack;
}

std::optional<OfferConfig> OfferConfig::FromJson(std::string_view text) {
  try {
    OfferConfig offers;
    // The text {} gives a valid result with no packs, while [] is an error, because a key can be
    // looked up only in an object.
    JsonView::Parse(text, "offer_config").GetIfPresent("MixPack", offers.MixPack);
    return offers;
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace bingo::core
