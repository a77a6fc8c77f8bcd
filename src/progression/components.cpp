#include "progression/components.h"

#include "progression/achievements/achievement_toast.h"
#include "progression/achievements/achievements.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::progression {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<Achievements>("Achievements");
  registry.Add<AchievementToast>("AchievementToast");
  registry.Add<TutorialManager>("TutorialManager", 80);
}

}  // namespace bingo::progression
