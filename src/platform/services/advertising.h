// The advertising network: full-screen advertisements, with or without a reward.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service.h"

namespace bingo::inline platform {

struct AdRequest {
  std::vector<std::string> testDevices;
};

// Each may be empty. They are called on the main thread, never from inside Load or Show.
struct AdHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> leavingApplication;
  std::function<void(double amount, const std::string& type)> earnedReward;
  std::function<void()> closed;
};

// Shown at most once. Letting go of it destroys it, though not while it is on screen.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // The application is paused while it shows.
  virtual void Show() = 0;
};

class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void Initialize(std::string_view applicationId) = 0;
  virtual std::shared_ptr<Ad> CreateInterstitial(std::string_view unitId, AdHandlers handlers) = 0;
  virtual std::shared_ptr<Ad> CreateRewarded(std::string_view unitId, AdHandlers handlers) = 0;
};

}  // namespace bingo::inline platform
