// The offer packs, from the cloud node "offer_config".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/current.h"

namespace bingo::core {

class JsonView;

struct MixPack {
  std::string id;  // the store's product identifier
  int coins = 0;
  int Gems = 0;
  int powerUpCount = 0;
  bool isActive = false;
  bool isNewUser = false;
  bool isWelcomeBackOffer = false;
  bool isValuePack = false;
  bool isActiveForAndroid = false;
  bool isActiveForIOS = false;

  static MixPack Read(const JsonView& json);
};

struct OfferConfig {
  // Holds no packs until the cloud has been read.
  static Current<OfferConfig> Instance;

  std::vector<core::MixPack> MixPack;

  // None, with an error logged, for a text that is not an offer configuration.
  static std::optional<OfferConfig> FromJson(std::string_view text);
};

}  // namespace bingo::core
