/*
 * Wraps a settings store so that a write of PlayerProfileData prints its hash before it starts and
 * again once it has succeeded. Between BeginWrites and EndWrites the second line is held back
 * until the outermost EndWrites lands.
 */
#include "monkey/announced_saves.h"

#include <fmt/core.h>

#include <cstdio>
#include <functional>

namespace bingo::monkey {

std::string HashOf(std::string_view text) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(text));
}

bool AnnouncedSaves::SetString(std::string_view key, std::string_view value) {
  if (key != "PlayerProfileData") return store_->SetString(key, value);
  const std::string hash = HashOf(value);
  fmt::print("saving {}\n", hash);
  // A kill loses whatever stdio still buffers, so this line must leave the process before the
  // write begins.
  std::fflush(stdout);
  const bool saved = store_->SetString(key, value);
  if (saved && writesHeld_ > 0) {
    heldHash_ = hash;
  } else if (saved) {
    fmt::print("saved {}\n", hash);
  }
  std::fflush(stdout);
  return saved;
}

void AnnouncedSaves::BeginWrites() {
  ++writesHeld_;
  store_->BeginWrites();
}

bool AnnouncedSaves::EndWrites() {
  const bool landed = store_->EndWrites();
  if (--writesHeld_ > 0) return landed;
  if (landed && !heldHash_.empty()) fmt::print("saved {}\n", heldHash_);
  heldHash_.clear();
  std::fflush(stdout);
  return landed;
}

}  // namespace bingo::monkey
