// One statistics row of the profile screen, and the current player's values for the rows.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/run_state.h"

namespace bingo::core {

class JsonView;

struct ProfileItem {
  static constexpr int kRows = 19;
  // These two have an icon for each city and each charm; the others have one.
  static constexpr int kFavouriteCityRow = 10;
  static constexpr int kFavouriteCharmRow = 12;

  std::vector<std::string> Icon;
  std::string ItemName;

  static ProfileItem Read(const JsonView& json);

  // Works out the values of `size` rows.
  static void Refresh(int size);
  // From the last refresh; empty for a row it did not have.
  static std::string GetAmount(int index);
  // Stages earned, over all achievements.
  static int GetAchievementUnlockCount();

 private:
  static inline RunLocal<std::vector<std::string>> strAmount;
};

}  // namespace bingo::core
