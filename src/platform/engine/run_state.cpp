#include "platform/engine/run_state.h"

#include <algorithm>
#include <vector>

namespace bingo::inline platform {
namespace {

std::vector<RunEndHook*>& Hooks() {
  static std::vector<RunEndHook*> hooks;
  return hooks;
}

}  // namespace

RunEndHook::RunEndHook(std::function<void()> reset) : reset_(std::move(reset)) { Hooks().push_back(this); }

RunEndHook::~RunEndHook() { std::erase(Hooks(), this); }

void ResetRunState() {
  // A reset may destroy objects that hold hooks of their own.
  const std::vector<RunEndHook*> snapshot = Hooks();
  for (RunEndHook* hook : snapshot) {
    if (std::find(Hooks().begin(), Hooks().end(), hook) != Hooks().end()) hook->reset_();
  }
}

}  // namespace bingo::inline platform
