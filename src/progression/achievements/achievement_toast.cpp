/*
 * Shows a stage's caption and medal in a banner whose animation drives the rest. `Announce` fills
 * in the content and enables the animator; cues from the animation then play the sound and finally
 * switch the animator off again.
 */
#include "progression/achievements/achievement_toast.h"

#include "core/sound/sound_manager.h"
#include "progression/achievements/achievement_rules.h"
#include "progression/tutorial/tutorial_manager.h"

namespace bingo::progression {

void AchievementToast::Awake() {
  text = Find("Text");
  OnCue(node(), "PlayToastSound", [this] { PlayToastSound(); });
  OnCue(node(), "StopToastAnimation", [this] { StopToastAnimation(); });
}

void AchievementToast::Announce(const core::UnlockedAchievement& stage) {
  // The first city's award comes before the newcomer has seen a city.
  if (TutorialManager::IsIn(TutorialManager::TutorialState::WELCOME)) return;
  text.SetText(StageCaption(stage.AchItem, stage.UnlockIndex));
  Find("Medal").SetPicture(stage.AchItem.Icons.at(stage.UnlockIndex));
  StartAnimation();
}

void AchievementToast::StartAnimation() {
  // `exchange` answers the old flag, so only the first call enables the animator. The flag stays
  // set until the StopToastAnimation cue, after which the next stage can start it again.
  if (!std::exchange(bAnimationInProgress, true)) node().SetAnimatorEnabled(true);
}

void AchievementToast::StopToastAnimation() {
  bAnimationInProgress = false;
  node().SetAnimatorEnabled(false);
}

void AchievementToast::PlayToastSound() {
  core::SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>("toastSound"));
}

}  // namespace bingo::progression
