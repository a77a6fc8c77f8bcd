/*
 * Works out the resource paths, card names and rewards of a city's skin in the constructor, so the
 * object is complete once it is made. The paths follow from the city's id by a fixed pattern,
 * while the card names come from the game's configuration and the rewards from the city's
 * collection. No path is checked here.
 */
#include "round/scene/level_setting.h"

#include <fmt/core.h>

#include "core/common/game_const.h"
#include "core/config/game_config.h"
#include "progression/collection/collection_item.h"

namespace bingo::round {
namespace {

using core::GameConst;

constexpr int kLinesPerMood = 2;

// Counts up from first: prefix "Cities/3/card", first 0, count 3 and suffix "_locked" give
// Cities/3/card0_locked to Cities/3/card2_locked.
std::vector<std::string> Numbered(const std::string& prefix, int first, int count,
                                  std::string_view suffix = {}) {
  std::vector<std::string> paths;
  for (int n = first; n < first + count; ++n) paths.push_back(fmt::format("{}{}{}", prefix, n, suffix));
  return paths;
}

core::LevelSounds SoundsIn(const std::string& folder) {
  const auto lines = [&](const char* mood) { return Numbered(folder + "voice/" + mood, 0, kLinesPerMood); };
  // The calls are shared by all cities, so the folder is left out. Each suite has its own block of
  // numbers starting at 1: with 15 to a suite, suite 1 covers 16 to 30.
  const auto calls = [](int suite) {
    return Numbered("Sounds/Calls/", suite * GameConst::SUITE_COUNT + 1, GameConst::SUITE_COUNT);
  };
  return {.CitybackgroundMusic = folder + "music",
          .WelcomeSounds = lines("welcome"),
          .IdleSounds = lines("idle"),
          .GameLose = lines("lose"),
          .GameWin = lines("win"),
          .B_Number = calls(GameConst::SUITE_B),
          .I_Number = calls(GameConst::SUITE_I),
          .N_Number = calls(GameConst::SUITE_N),
          .G_Number = calls(GameConst::SUITE_G),
          .O_Number = calls(GameConst::SUITE_O)};
}

}  // namespace

LevelSetting::LevelSetting(const core::CityModel& model) : cityModelId(model.GetId()) {
  const std::string folder = fmt::format("Cities/{}/", cityModelId);
  sounds = SoundsIn(folder);
  IconSprite = folder + "host_icon";
  HeaderTitleSprite = folder + "title";
  CharacterSprite = folder + "host";
  CharacterCheerSprite = folder + "host_cheer";
  BackgroundSprite = folder + "background";
  FoxSprite = "Mascot/bust_cheer";

  ShadowCardItems.Icon = Numbered(folder + "card", 0, GameConst::SHADOW_CARD_PER_LEVEL);
  ShadowCardItems.Locked = Numbered(folder + "card", 0, GameConst::SHADOW_CARD_PER_LEVEL, "_locked");
  for (const int id : model.GetShadowCardIds()) {
    const core::ShadowCardModel* card = core::GameConfig::Instance->GetShadowCardModel(id);
    // An unknown card still adds an empty name, which keeps the later names in their slots.
    ShadowCardItems.names.push_back(card ? card->GetName() : "");
  }
  // Pads or cuts the names to one per slot, whatever number of ids the city lists.
  ShadowCardItems.names.resize(GameConst::SHADOW_CARD_PER_LEVEL);

  // Rewards start at 0 for each slot and stay so for a city without a collection.
  city = {ShadowCardItems.Icon, ShadowCardItems.Locked, std::vector<int>(GameConst::SHADOW_CARD_PER_LEVEL)};
  if (const auto* collection = progression::GetCollectionItemByCityModelId(cityModelId)) {
    city.shadowCardReward = collection->cardUnlockReward;
  }
}

}  // namespace bingo::round
