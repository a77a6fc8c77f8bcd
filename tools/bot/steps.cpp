#include "bot/steps.h"

#include "platform/engine/engine.h"

namespace bingo::bot {

void Steps::WaitUntil(std::string_view what, const std::function<bool()>& holds, double limit) {
  const double deadline = Time::RealNow() + limit;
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
  game->Tap(path);
}

bool Steps::TryTap(std::string_view path) {
  if (!game->CanTap(path)) return false;
  game->Tap(path);
  return true;
}

int Steps::Figure(std::string_view path) {
  const std::string text = game->Text(path);
  const std::size_t start = text.find_first_of("0123456789");
  if (start == std::string::npos) throw drive::DriveError(fmt::format("no figure in {}", path));
  return std::stoi(text.substr(start));
}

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
