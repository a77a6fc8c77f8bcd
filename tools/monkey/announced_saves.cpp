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
  std::fflush(stdout);
  const bool saved = store_->SetString(key, value);
  if (saved) fmt::print("saved {}\n", hash);
  std::fflush(stdout);
  return saved;
}

}  // namespace bingo::monkey
