/*
 * Plays the game at random and checks it after each action. Act rolls once, does one thing,
 * launches the game again if it has quit, and then calls Check, which throws MonkeyError through
 * Fail. The random choices here come from one seeded generator, so adding or reordering a draw
 * changes the run that a seed gives.
 */
#include "monkey/monkey.h"

#include <cstdio>
#include <filesystem>

#include "core/record/game_factory.h"
#include "core/record/player_profile.h"
#include "monkey/announced_saves.h"
#include "platform/engine/engine.h"
#include "platform/services/network_switch.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::monkey {
namespace {

// Longer than any wait that the game itself makes a player sit through: a round's last calls, an
// advertisement, a slow server's time-out.
constexpr double kLongestWait = 180;

}  // namespace

Monkey::Monkey(app::Options options, std::uint32_t seed, bool late, bool announceSaves)
    : options_(std::move(options)), announceSaves_(announceSaves), dice_(seed) {
  options_.seed = seed;
  // Asked before Launch, because the started game may create settings.db itself.
  const bool fresh = !std::filesystem::exists(options_.dataDir + "/settings.db");
  Launch();
  if (late && fresh) PrepareLateGame();
}

void Monkey::Launch() {
  // Read while the old game still exists, so that the next one carries on from its calendar time.
  if (game) options_.now = Calendar::UtcNow();
  game.reset();
  game.emplace(options_);
  ++visits_["starts"];
  stuckSince_ = Time::Now();
  if (announceSaves_) {
    // A reference, so the assignment below replaces the provided store itself, and the wrapper
    // keeps the earlier one to write through.
    auto& store = providedService<SettingsStore>.get();
    store = std::make_shared<AnnouncedSaves>(store);
    // What the first frame may have saved already.
    fmt::print("saved {}\n", HashOf(StoredRecord()));
    std::fflush(stdout);
  }
}

// Every city, a high level, full collections and pockets, as after months of play.
void Monkey::PrepareLateGame() {
  // The steps below dereference PlayerProfile::Instance, so the game must have come as far as the
  // map.
  WaitForScene("Map", 60);
  progression::TutorialManager::MarkFinished();
  Settings().SetInt("MapCount", 40);
  core::PlayerProfile& player = *core::PlayerProfile::Instance;
  player.TotalGames = 400;
  player.Coins = player.TotalCoins = player.MaxCoins = 250000;
  player.Gems = player.TotalGems = player.MaxGems = 900;
  player.Level = 40;
  player.StarCount = 120;
  // The size is read once, before the list grows. With 3 cities owned, ids 3 to MAX_LEVELS - 1 are
  // added, which takes the owned ones to be 0 to 2.
  for (int id = static_cast<int>(player.ownedCities.size()); id < core::GameConst::MAX_LEVELS; ++id)
    player.AddUsersCity(core::GameFactory::CreateNewCityForUser(id));
  for (core::UsersCity& city : player.ownedCities) {
    city.SetNewlyUnlockedFlag(false);
    city.SetBingoCount(core::Enumerators::bingoType::Normal, 60);
  }
  // Saved first, because Launch drops the running game and the next one starts from the stored
  // record.
  core::PlayerProfile::SaveUserToMemory();
  Launch();
}

std::string Monkey::StoredRecord() const { return Settings().GetString("PlayerProfileData"); }

void Monkey::Act() {
  ++actions_;
  ++visits_[Scene::Name()];
  // Of 100 rolls, 78 tap, 6 go back, 3 pause, 3 move the clock, 2 switch the network and 8 wait.
  const int roll = std::uniform_int_distribution(0, 99)(dice_);
  try {
    if (roll < 78) {
      TapSomething();
    } else if (roll < 84) {
      lastAction_ = "back";
      game->Back();
    } else if (roll < 87) {
      lastAction_ = "pause and resume";
      game->SetPaused(true);
      game->Wait(std::uniform_real_distribution(0.0, 3.0)(dice_));
      game->SetPaused(false);
    } else if (roll < 90) {
      // Mostly minutes, sometimes days.
      const double seconds = roll == 89 ? std::uniform_real_distribution(3600.0, 3 * 86400.0)(dice_)
                                        : std::uniform_real_distribution(10.0, 1800.0)(dice_);
      lastAction_ = fmt::format("clock {:.0f}", seconds);
      game->MoveClock(seconds);
    } else if (roll < 92) {
      // Only a 91 with the network on cuts it; a 90, or either roll while it is off, switches it
      // on.
      const bool on = !NetworkSwitch::IsOn() || roll == 90;
      lastAction_ = on ? "network on" : "network off";
      NetworkSwitch::Set(on);
      game->Wait(0);
    } else {
      const double seconds = std::uniform_real_distribution(0.2, 6.0)(dice_);
      lastAction_ = fmt::format("wait {:.1f}", seconds);
      game->Wait(seconds);
    }
  } catch (const drive::DriveError& error) {
    // The screen changed under the finger; that is the game's right.
    lastAction_ += fmt::format(" ({})", error.what());
  }
  // A player who quit starts the game again.
  if (game->engine().HasQuit()) Launch();
  Check();
}

void Monkey::TapSomething() {
  std::vector<drive::SeenNode> targets = game->Tree();
  // Nodes that are not controls carry no tappable value and are dropped too.
  std::erase_if(targets, [](const drive::SeenNode& seen) { return !seen.tappable.value_or(false); });
  if (targets.empty()) {
    lastAction_ = "nothing to tap";
    // Lets game time run on, so that a busy screen can open up or reach the limit in Check.
    return game->Wait(0.5);
  }
  const drive::SeenNode& target =
      targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(dice_)];
  lastAction_ = "tap " + target.path;
  game->Tap(target.node);
}

void Monkey::Check() {
  if (Log::FaultCount() > 0) Fail("a fault was logged");
  if (const core::PlayerProfile* player = core::PlayerProfile::Instance.get()) {
    if (player->Coins < 0 || player->Gems < 0)
      Fail(fmt::format("a balance went below zero: {} coins, {} gems", player->Coins, player->Gems));
  }
  const std::vector<drive::SeenNode> seen = game->Tree();
  const bool anyWayOn = std::any_of(
      seen.begin(), seen.end(), [](const drive::SeenNode& node) { return node.tappable.value_or(false); });
  // If a control was last tappable at 100 s, a check at 280 s still passes and one at 281 s fails.
  if (anyWayOn) {
    stuckSince_ = Time::Now();
  } else if (Time::Now() - stuckSince_ > kLongestWait) {
    Fail(
        fmt::format("nothing could be pressed for {:.0f} s in {}", Time::Now() - stuckSince_, Scene::Name()));
  }
}

// Never returns. The action's text may end with the DriveError that cut it short, in brackets.
void Monkey::Fail(const std::string& what) const {
  throw MonkeyError(
      fmt::format("{} after action {} ({}), in the scene {}", what, actions_, lastAction_, Scene::Name()));
}

}  // namespace bingo::monkey
