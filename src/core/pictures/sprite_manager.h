// Where the pictures of the map and of the wheels are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bingo::core {

// Each answers a resource path, or an empty one when there is no such picture.
class SpriteManager {
 public:
  static std::string GetCityNameSprite(int cityModelId);
  static std::string GetCityAnimalSprite(int cityModelId);
  // Frames of the unlock animation: the title changes over frames 1 to 8, the star over 6 to 10.
  static std::string GetCityNameSpriteTransition(int cityModelId, int frame);
  static std::string GetCityAnimalSpriteTransition(int cityModelId, int frame);

  static std::string GetSeasonalCityName(std::string_view season);
  static std::string GetSeasonalHeadliner(std::string_view season);
  static std::string GetSeasonalCity(std::string_view season);
  static std::string GetSeasonalCityInformationTag(std::string_view season);
  // A season without a background of its own gets Halloween's.
  static std::string GetSeasonalMapSprite(std::string_view season);

  static std::string GetCoinImageForWheel(int amount);
  // The tiles of the road, from the bottom up.
  static std::vector<std::string> GetMainMapSprites();
};

}  // namespace bingo::core
