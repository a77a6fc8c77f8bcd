/*
 * Puts questions to the connectivity service and waits for the answers frame by frame, without
 * blocking. Each question has its own shared cell, which the callback fills and the routine polls,
 * so an answer that comes after the routine was stopped still has a place to go.
 */
#include "online/watchdog/connectivity_checker.h"

#include <memory>
#include <optional>

namespace bingo::online {
namespace {

constexpr double kInterval = 8;
constexpr double kTimeout = 8;

// Shared with the service's callback, which may outlive the routine.
template <class T>
using Pending = std::shared_ptr<std::optional<T>>;

template <class T>
std::function<void(T)> Filling(Pending<T> pending) {
  return [pending](T value) { *pending = value; };
}

}  // namespace

Routine CheckPeriodically(ConnectivityReports* reports) {
  NetStatus status = NetStatus::PendingCheck;
  for (;;) {
    reports->OnCheckStarted();
    const auto answer = std::make_shared<std::optional<CheckResult>>();
    Service<Connectivity>().Check(kTimeout, Filling(answer));
    while (!*answer) co_await NextFrame();

    const CheckResult result = **answer;
    reports->OnCheckFinished();
    // Stores the new status and compares the old one with it: PendingCheck followed by Connected
    // is reported, a second Connected is not.
    if (std::exchange(status, result.status) != result.status) reports->OnStatusChanged(status);
    if (result.timedOut) reports->OnCheckTimeout();
    // The pause starts at the answer, so a check that takes 3 s puts 11 s between two starts.
    co_await Seconds(kInterval);
  }
}

Routine ProbeOnce(std::function<void(bool)> done) {
  const auto answer = std::make_shared<std::optional<bool>>();
  Service<Connectivity>().Probe(kTimeout, Filling(answer));
  while (!*answer) co_await NextFrame();
  done(**answer);
}

}  // namespace bingo::online
