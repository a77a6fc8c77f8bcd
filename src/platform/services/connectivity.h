// Whether the device can reach the internet.
#pragma once

#include <functional>

#include "platform/services/service.h"

namespace bingo::inline platform {

enum class NetStatus { PendingCheck, NoDnsConnection, WalledGarden, Connected };

struct CheckResult {
  NetStatus status = NetStatus::NoDnsConnection;
  bool timedOut = false;
};

// Both answer exactly once, on the main thread, on a later frame, and give up after `timeout` seconds.
class Connectivity {
 public:
  virtual ~Connectivity() = default;

  // Fetches a public page; true when that ends without an error.
  virtual void Probe(double timeout, std::function<void(bool online)> done) = 0;
  // Asks an endpoint that answers 204; any other answer means that something stands in between.
  virtual void Check(double timeout, std::function<void(CheckResult)> done) = 0;
};

}  // namespace bingo::inline platform
