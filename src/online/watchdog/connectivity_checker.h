// Polls the connectivity service and reports what it finds.
#pragma once

#include <functional>

#include "platform/engine/routine.h"
#include "platform/services/connectivity.h"

namespace bingo::online {

class ConnectivityReports {
 public:
  virtual void OnCheckStarted() = 0;
  virtual void OnCheckFinished() = 0;
  virtual void OnCheckTimeout() = 0;
  virtual void OnStatusChanged(NetStatus status) = 0;

 protected:
  ~ConnectivityReports() = default;
};

// Checks every 8 s until the routine is stopped. The first result counts as a change.
Routine CheckPeriodically(ConnectivityReports* reports);

// Asks once whether the internet can be reached, and gives up after 8 s.
Routine ProbeOnce(std::function<void(bool online)> done);

}  // namespace bingo::online
