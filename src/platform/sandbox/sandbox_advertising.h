// An advertising network whose every advertisement is a three-second test card.
#pragma once

#include "platform/services/advertising.h"

namespace bingo::inline platform {

class SandboxAdvertising : public Advertising {
 public:
  void Initialize(std::string_view applicationId) override;
  std::shared_ptr<Ad> CreateInterstitial(std::string_view unitId, AdHandlers handlers) override;
  std::shared_ptr<Ad> CreateRewarded(std::string_view unitId, AdHandlers handlers) override;
};

}  // namespace bingo::inline platform
