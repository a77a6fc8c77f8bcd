/*
 * Reads one achievement, appending to all four lists for each stage so that one index serves them
 * all. Reward is not read and stays GEMS.
 */
#include "core/tuning/achievement_item.h"

#include "core/data/json_view.h"

namespace bingo::core {

AchievementItem AchievementItem::Read(const JsonView& json) {
  AchievementItem item;
  json.Get("type", item.AchType);
  for (const JsonView& stage : json["stages"].Items()) {
    item.ItemCount.push_back(stage["count"].Int());
    item.Icons.push_back(stage["icon"].Text());
    item.DisplayName.push_back(stage["name"].Text());
    item.RewardAmount.push_back(stage["gems"].Int());
  }
  return item;
}

}  // namespace bingo::core
