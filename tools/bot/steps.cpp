/*
 * Turns single looks at the screen into waits, by stepping the game 0.1 s at a time until a look
 * succeeds or the limit runs out. The waits for scenes and nodes go through WaitUntil, while Tap
 * has its own loop and leaves the failure to the driver. `game` must hold a driver before these
 * are called.
 */
#include "bot/steps.h"

#include <cctype>

#include "platform/engine/engine.h"

namespace bingo::bot {

void Steps::WaitUntil(std::string_view what, const std::function<bool()>& holds, double limit) {
  const double deadline = Time::RealNow() + limit;
  // The condition is tested before the deadline, so one that comes true on the last step still
  // counts.
  while (!holds()) {
    if (Time::RealNow() > deadline) throw drive::DriveError(fmt::format("waited {} s for {}", limit, what));
    game->Wait(0.1);
  }
}

void Steps::WaitForScene(std::string_view name, double limit) {
  WaitUntil(
      fmt::format("the scene {}", name), [&] { return Scene::Name() == name; }, limit);
}

void Steps::WaitToSee(std::string_view path, double limit) {
  WaitUntil(
      path, [&] { return game->Sees(path); }, limit);
}

void Steps::Tap(std::string_view path, double limit) {
  const double deadline = Time::RealNow() + limit;
  while (!game->CanTap(path) && Time::RealNow() < deadline) game->Wait(0.1);
  // Also reached when time is up: the driver's own error then says why the node cannot be tapped.
  game->Tap(path);
}

bool Steps::TryTap(std::string_view path) {
  if (!game->CanTap(path)) return false;
  game->Tap(path);
  return true;
}

int Steps::Figure(std::string_view path) {
  const std::string text = game->Text(path);
  std::size_t at = text.find_first_of("0123456789");
  if (at == std::string::npos) throw drive::DriveError(fmt::format("no figure in {}", path));
  // "35,000" is one figure.
  std::string digits;
  for (; at < text.size(); ++at) {
    if (std::isdigit(static_cast<unsigned char>(text[at]))) {
      digits += text[at];
    } else if (text[at] != ',' || at + 1 == text.size() ||
               !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
      break;
    }
  }
  return std::stoi(digits);
}

// "12.5K" gives 12,000, as Figure stops at the point.
int Steps::Amount(std::string_view path) {
  const int figure = Figure(path);
  const std::string text = game->Text(path);
  for (const auto& [letter, size] :
       {std::pair('K', 1'000), std::pair('M', 1'000'000), std::pair('B', 1'000'000'000)}) {
    if (text.find(letter) != std::string::npos) return figure * size;
  }
  return figure;
}

}  // namespace bingo::bot
