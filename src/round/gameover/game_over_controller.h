// The end of a round, in four phases: statistics, reward popups, XP and level, shadow cards and the way on.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/common/collected_item.h"
#include "core/common/powerup_type.h"
#include "platform/engine/component.h"
#include "progression/tutorial/tutorial_screens.h"
#include "round/gameover/level_bar.h"
#include "round/gameover/xp_rules.h"

namespace bingo::round {

// It starts when "GameOverParent" is shown; until then only Scene::FindAny finds it.
class GameOverController : public Component, public progression::GameOverTutorial {
 public:
  // Resource paths. May be called while the screen is hidden.
  void SetupGameOverImages(std::string_view cityPlate, std::string_view charIcon);
  void GoToMap();
  // Pays at once, and saves, all that the sequence has yet to pay, a waiting popup's prize, the level-ups and
  // the new shadow cards included; also before the screen has started. Once; nothing is paid twice. The
  // screen plays on from where it stands and shows the rest, paying nothing: the counters hold back what
  // it has yet to count.
  void Settle();
  // For a player who leaves: settles, and stops the sequence.
  void SettleAndStop();

  // --- For the first-run tutorial, whose dialogue paces the last two phases ---
  void ChangeDialogue(int counter, std::string_view dialogue) override;
  void DisableAllGameOverTutorial() override;
  void Tutorial_Phase3_SubPhase1_To_SubPhase2() override;
  Routine Tutorial_Phase3_SubPhase2_To_SubPhase3() override;
  void TutorialShowPhase4() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Every wait is a multiple of this.
  static constexpr double frameDelay = 0.3;

  void Phase1();
  void CountXp();
  // One kind of item a call; a reward popup holds the next call back until it is collected.
  void Phase2();
  void ShowCollectItemPopup(core::CollectedItemType type, int amount);
  void ShowSettledAwards();
  void OnItemCollected(core::ItemCollectedPlace place, core::CollectedItemType type, int amount);
  void Phase4();
  void ShowStats();
  // From the record as the round found it.
  void StartLevelBar();

  // --- game_over_controller_xp.cpp ---
  void Phase3();
  Routine Phase3_SubPhase1NewImplementation(Node list);  // the XP lines
  Routine Phase3_SubPhase2();                            // their total
  Routine ShowLevel();
  Routine Phase3_SubPhase3(float target);  // the bar's fill
  float LevelUp(float remainingProgress);
  void FinishLevel(double pause);
  void AddRoundXp(int xp);
  void ShowLevelOnBars();
  void ResumeDialogue();

  // --- game_over_controller_settle.cpp ---
  void SettleItems();
  void SettleXp();

  // The host, the mascot and the win-condition banner belong to the scene around the screen.
  Node GameCanvas() const { return node().Parent().Parent(); }
  void MoveCast(std::string_view clip) const;
  static bool InTutorial();

  LevelBar levelBar_;
  std::vector<XpLine> xpLines_;
  bool xpCounted_ = false;
  bool doubleXp_ = false;
  int collectedItem = -1;
  int totalXPGained = 0;
  // Where the running fill takes the bar in the record's level.
  std::optional<float> barTarget_;
  bool xpAdded_ = false;
  bool leveledUp_ = false;
  bool ended_ = false;
  // The record has the whole round, and what the screen still shows pays nothing.
  bool settled_ = false;
  bool stopped_ = false;
  // What the settling drew and held back, for the popups and the shadow cards still to show.
  core::PowerupType grantedPowerup_{};
  bool chestGemsFit_ = true;
  std::vector<int> newShadowCards_;
};

}  // namespace bingo::round
