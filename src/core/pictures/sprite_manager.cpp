/*
 * Builds the resource path of a map or wheel picture from a stage number, a season or an amount,
 * and answers it only if the picture exists. The private helpers hold the naming patterns and pass
 * the result through one existence check, while the public getters supply the varying parts.
 * Nothing is loaded or cached, so a repeated call asks the resources again.
 */
#include "core/pictures/sprite_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/engine/resources.h"

namespace bingo::core {
namespace {

constexpr char cityPath[] = "Map/Stage";
constexpr char seasonalCityPath[] = "Map/Seasonal";
constexpr int kRoadTiles = 9;

std::string IfPresent(std::string path) { return Resources::Exists(ResourceKind::Picture, path) ? path : ""; }

// Ids count from 0 and folders from 1: id 0 with "Title" and "Locked" gives
// Map/Stage1/Title/TitleTransition_Stage1_Title_Locked.
std::string StagePicture(int cityModelId, std::string_view part, std::string_view state) {
  return IfPresent(
      fmt::format("{0}{1}/{2}/TitleTransition_Stage{1}_{2}_{3}", cityPath, cityModelId + 1, part, state));
}

// Frame 1 is "A".
std::string FrameName(int frame, int first, int last) {
  if (frame < first) return "Locked";
  if (frame > last) return "Unlocked";
  // The letter counts from frame 1, not from `first`: the star's frames 6 to 10 are F to J.
  return {static_cast<char>('A' + frame - 1)};
}

std::string SeasonPicture(std::string_view season, std::string_view name) {
  return IfPresent(fmt::format("{}/{}/{}", seasonalCityPath, season, name));
}

}  // namespace

std::string SpriteManager::GetCityNameSprite(int cityModelId) {
  return StagePicture(cityModelId, "Title", "Unlocked");
}

std::string SpriteManager::GetCityAnimalSprite(int cityModelId) {
  return StagePicture(cityModelId, "Star", "Unlocked");
}

std::string SpriteManager::GetCityNameSpriteTransition(int cityModelId, int frame) {
  return StagePicture(cityModelId, "Title", FrameName(frame, 1, 8));
}

std::string SpriteManager::GetCityAnimalSpriteTransition(int cityModelId, int frame) {
  return StagePicture(cityModelId, "Star", FrameName(frame, 6, 10));
}

std::string SpriteManager::GetSeasonalCityName(std::string_view season) {
  return SeasonPicture(season, "city_Name");
}

std::string SpriteManager::GetSeasonalHeadliner(std::string_view season) {
  return SeasonPicture(season, "city_Headliner");
}

std::string SpriteManager::GetSeasonalCity(std::string_view season) {
  return SeasonPicture(season, "city_Image");
}

std::string SpriteManager::GetSeasonalCityInformationTag(std::string_view season) {
  return SeasonPicture(season, "new_Tag");
}

std::string SpriteManager::GetSeasonalMapSprite(std::string_view season) {
  const std::string own = SeasonPicture(season, "background");
  // Still empty when Halloween's background is missing too.
  return own.empty() ? SeasonPicture("Halloween", "background") : own;
}

std::string SpriteManager::GetCoinImageForWheel(int amount) {
  constexpr std::array kPileStarts{25, 50, 100, 500, 1000};
  // The index is the number of thresholds that the amount has reached: 24 gives pile 0, 25 gives
  // 1, 499 gives 3, and 1000 or more gives 5.
  const auto pile = std::upper_bound(kPileStarts.begin(), kPileStarts.end(), amount) - kPileStarts.begin();
  return IfPresent(fmt::format("Textures/FortuneWheel/Coins/WheelMiniGameElements_{}_100%", pile));
}

std::vector<std::string> SpriteManager::GetMainMapSprites() {
  std::vector<std::string> tiles;
  // A missing tile keeps its place as an empty path, so an entry's index is its tile number.
  for (int tile = 0; tile < kRoadTiles; ++tile)
    tiles.push_back(IfPresent(fmt::format("Map/Road/tile_{}", tile)));
  return tiles;
}

}  // namespace bingo::core
