// The game-over screen's third phase, the XP and the level, and the tutorial's hold on it.
#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "progression/tutorial/tutorial_manager.h"
#include "round/gameover/game_end_rewards.h"
#include "round/gameover/game_over_controller.h"
#include "round/gameover/level_record.h"
#include "round/gameover/round_summary.h"

namespace bingo::round {

using core::PlayerProfile;
using core::SoundManager;
using progression::TutorialManager;

void GameOverController::Phase3() {
  if (stopped_) return;
  node().Set("paying", true);
  const Node panel = Find("CollectList");
  panel.Set("multiplier", XpMultiplier(GameEndRewards::Tally()));
  panel.SetActive(true);
  StartRoutine(Phase3_SubPhase1NewImplementation(panel.Find("List")));
}

Routine GameOverController::Phase3_SubPhase1NewImplementation(Node list) {
  Find("CollectList/Total/Points").SetText("0 xp");
  if (xpLines_.empty()) {
    Find("CollectList/Total").SetActive(true);
    Invoke(&GameOverController::Phase4, 4 * frameDelay);
    co_return;
  }
  list.SetActive(true);
  for (const XpLine& line : xpLines_) {
    if (line.kind != core::CollectedItemType::PUZZLE_SQUARES) SoundManager::Instance->PlayBreakDownNormal();
    AddXpLine(list, line);
    core::AddTo(totalXPGained, line.xp);
    co_await Seconds(2 * frameDelay);
  }
  SoundManager::Instance->PlayBreakDownLast();
  if (InTutorial()) {
    Find("Tutorial").SetActive(true);
    TutorialManager::Current()->ShowPostGameTutorial();
    co_return;
  }
  co_await Phase3_SubPhase2();
}

Routine GameOverController::Phase3_SubPhase2() {
  Find("CollectList/Total").SetActive(true);
  co_await Seconds(3 * frameDelay);
  Find("CollectList/Total/Points")
      .SetText(fmt::format("{} {}", totalXPGained, doubleXp_ ? "Double XP" : "xp"));
  if (!InTutorial()) co_await ShowLevel();
}

// In the tutorial this runs on the dialogue's routine, which leaving the round does not stop.
Routine GameOverController::ShowLevel() {
  co_await Seconds(2 * frameDelay);
  if (stopped_) co_return;
  levelBar_.Show();
  co_await Seconds(frameDelay);
  if (stopped_) co_return;
  const int span = levelBar_.Span();
  if (span == -1) {
    levelBar_.ShowTop();
    FinishLevel(6 * frameDelay);
    co_return;
  }
  StartRoutine(Phase3_SubPhase3(ProgressTarget(levelBar_.Progress(), totalXPGained, span)));
}

// Until the round is settled the record follows the bar.
Routine GameOverController::Phase3_SubPhase3(float target) {
  barTarget_ = target;
  co_await levelBar_.FillTo(target);
  while (target >= 100) {
    barTarget_ = target = LevelUp(target - 100);
    co_await Seconds(2 * frameDelay);
    levelBar_.Rewind();
    co_await levelBar_.FillTo(target);
  }
  levelBar_.SetProgress(target);
  if (!settled_) StoreLevelProgress(target);
  FinishLevel(7 * frameDelay);
}

float GameOverController::LevelUp(float remainingProgress) {
  if (!settled_) RaiseLevel(remainingProgress);
  const float target = levelBar_.LevelUp(remainingProgress);
  ShowLevelOnBars();
  leveledUp_ = true;
  if (InTutorial()) ResumeDialogue();
  return target;
}

void GameOverController::FinishLevel(double pause) {
  if (!xpAdded_) AddRoundXp(totalXPGained);
  // The screen has counted all that the record has.
  core::Menu::Current()->HoldLevel(std::nullopt);
  if (InTutorial()) {
    // After a level-up the dialogue has been going on, and asks for the end screen itself.
    if (leveledUp_) return;
    ResumeDialogue();
  }
  Invoke(&GameOverController::Phase4, pause);
}

void GameOverController::AddRoundXp(int xp) {
  xpAdded_ = true;
  core::EventManager::TriggerUpdateIntValueEvent(core::FBKeys::XP,
                                                 core::AddTo(PlayerProfile::Instance->XP, xp));
}

// Until the round is settled the bars follow the record; then they follow the screen.
void GameOverController::ShowLevelOnBars() {
  const auto menu = core::Menu::Current();
  if (!settled_) return menu->UpdateXPSlider();
  menu->HoldLevel(core::Menu::LevelShown{levelBar_.Level(), levelBar_.Progress(), menu->LevelOnShow().xp});
}

void GameOverController::ResumeDialogue() {
  TutorialManager::Current()->EnableCheckDialogueLayer();
  Find("Tutorial/Dialogue").SetActive(true);
}

void GameOverController::ChangeDialogue(int counter, std::string_view dialogue) {
  Find("Tutorial/Dialogue/Text").SetText(dialogue);
  // From these lines on the bubble stands clear of what it talks about.
  constexpr std::pair<int, float> kHeights[] = {{2, -300}, {4, 380}, {7, 210}, {9, -310}};
  const float stretch = node().Size().y / 1334;  // taller screens have taller boards
  for (const auto& [line, y] : kHeights) {
    if (line == counter) Find("Tutorial/Dialogue").SetCanvasPosition({0, y * stretch});
  }
}

void GameOverController::DisableAllGameOverTutorial() { Find("Tutorial").SetActive(false); }

void GameOverController::Tutorial_Phase3_SubPhase1_To_SubPhase2() { StartRoutine(Phase3_SubPhase2()); }

Routine GameOverController::Tutorial_Phase3_SubPhase2_To_SubPhase3() {
  Find("Tutorial/Dialogue").SetActive(false);
  co_await ShowLevel();
}

void GameOverController::TutorialShowPhase4() { Invoke(&GameOverController::Phase4, 7 * frameDelay); }

}  // namespace bingo::round
