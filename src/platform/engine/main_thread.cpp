/*
 * Queues calls from any thread under a mutex and runs them in batches, and counts outside work
 * with an atomic.
 */
#include "platform/engine/main_thread.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/run_state.h"

namespace bingo::inline platform {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;
std::atomic<int> inFlight = 0;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(mutex);
  return std::exchange(posted, {});
}

// Calls still queued when a run ends are discarded unrun.
const RunEndHook dropPosted([] { TakePosted(); });

}  // namespace

void MainThread::Post(std::function<void()> action) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(action));
}

void MainThread::RunPosted() {
  // The lock is released before the actions run, so an action may Post; its call waits for the
  // next batch.
  for (const auto& action : TakePosted()) Contain("a posted call", action);
}

WorkInFlight::WorkInFlight() { ++inFlight; }
// A copy counts too, because its destructor will subtract one.
WorkInFlight::WorkInFlight(const WorkInFlight&) { ++inFlight; }
WorkInFlight::~WorkInFlight() { --inFlight; }
bool WorkInFlight::Any() { return inFlight > 0; }

}  // namespace bingo::inline platform
