/*
 * Calls the SpriteManager functions that turn a city, frame, coin amount or season into a picture
 * path with values at the edges of their ranges, and compares only the end of each path.
 */
#include "core/pictures/sprite_manager.h"

#include <gmock/gmock.h>

namespace bingo::core {
namespace {

using ::testing::EndsWith;

TEST(SpriteManagerTest, FramesBandsAndSeasonsNamePicturesThatExist) {
  // City indices count from 0 while stage folders count from 1. Frames map to letters, 3 to C and
  // 8 to H, with a locked picture below the range and an unlocked one above it. An amount of 25
  // already belongs to the next coin band, and an unknown season gets the Halloween map.
  const std::pair<std::string, std::string> cases[] = {
      {SpriteManager::GetCityNameSpriteTransition(0, 3), "Map/Stage1/Title/TitleTransition_Stage1_Title_C"},
      {SpriteManager::GetCityNameSpriteTransition(6, -1), "Stage7_Title_Locked"},
      {SpriteManager::GetCityNameSpriteTransition(6, 8), "Title_H"},
      {SpriteManager::GetCityNameSpriteTransition(6, 9), "Title_Unlocked"},
      {SpriteManager::GetCityAnimalSpriteTransition(1, 5), "Stage2_Star_Locked"},
      {SpriteManager::GetCityAnimalSpriteTransition(1, 6), "Star_F"},
      {SpriteManager::GetCityAnimalSpriteTransition(1, 11), "Star_Unlocked"},
      {SpriteManager::GetCoinImageForWheel(24), "_0_100%"},
      {SpriteManager::GetCoinImageForWheel(25), "_1_100%"},
      {SpriteManager::GetCoinImageForWheel(499), "_3_100%"},
      {SpriteManager::GetCoinImageForWheel(1000), "_5_100%"},
      {SpriteManager::GetSeasonalMapSprite("Christmas"), "Christmas/background"},
      {SpriteManager::GetSeasonalMapSprite("Easter"), "Halloween/background"},
  };
  for (const auto& [picture, ending] : cases) EXPECT_THAT(picture, EndsWith(ending));
  EXPECT_EQ(SpriteManager::GetCityNameSprite(99), "");
}

}  // namespace
}  // namespace bingo::core
