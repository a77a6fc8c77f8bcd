/*
 * Drives the game-over screen as a chain of delayed calls, each phase queuing the next. Phase2
 * walks collectedItem through the item kinds, records each, and stops at a kind with a prize until
 * its popup's collect notification queues the next step. Once settled_ is set the same chain plays
 * on, but only reads amounts and shows what the settling stored. Phase4 runs once, brings up the
 * shadow cards and offers the ways out.
 */
#include "round/gameover/game_over_controller.h"

#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/popups/popup_left_to_right.h"
#include "core/record/player_profile.h"
#include "core/sound/one_shots.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "economy/ads/ad_manager.h"
#include "platform/services/settings_store.h"
#include "progression/tutorial/tutorial_manager.h"
#include "round/balls/ticket_chart.h"
#include "round/flow/game_controller.h"
#include "round/gameover/game_end_collect_item.h"
#include "round/gameover/game_end_rewards.h"
#include "round/gameover/item_records.h"
#include "round/gameover/round_summary.h"
#include "round/gameover/shadow_card_panel.h"
#include "round/powerups/powerup_system.h"
#include "round/scene/level_setting.h"
#include "round/scene/level_setup.h"

namespace bingo::round {
namespace {

using core::EventManager;
using core::Menu;
using core::PassivePowerupType;
using core::PlayerProfile;
using core::SoundManager;
using economy::AdManager;
using Kind = core::CollectedItemType;

constexpr char kHost[] = "CharacterContainer/Fitter/Character";

}  // namespace

void GameOverController::SetupGameOverImages(std::string_view cityPlate, std::string_view charIcon) {
  Find("NamePlate").SetPicture(cityPlate);
  Find("ShadowCards/CharacterIcon").SetPicture(charIcon);
}

void GameOverController::Awake() {
  levelBar_.Attach(Find("CollectList/Level"));
  core::OneShots::OfScene()->StopAll();
  OnClick(Find("GotoMap"), [this] { GoToMap(); });
  OnClick(Find("NewMatch"), [] { Scene::Find<GameController>()->NextMatch(); });
}

void GameOverController::OnEnable() {
  totalXPGained = 0;
  // At -1 no kind has been reached, so both the item phase and a settling begin with kind 0.
  collectedItem = -1;
  StartLevelBar();
  Menu::Current()->CloseTopPopup();
  SoundManager::Instance->FadeOutCityMusic();
  Scene::Find<LevelSetup>()->characterParent.SetActive(true);
  Invoke(&GameOverController::Phase1, frameDelay);
  EventManager::AddCollectPlaceListener(this, &GameOverController::OnItemCollected);
  GameCanvas().Find(kHost).Find("Title").SetActive(false);
  GameCanvas().Find("BingoWinConditionFitter/BingoWinCondition").SetActive(false);
}

// The screen goes only with its scene, so there is nothing to put back.
void GameOverController::OnDisable() {
  EventManager::RemoveCollectPlaceListener(this, &GameOverController::OnItemCollected);
}

void GameOverController::StartLevelBar() {
  // Settle calls this before it raises the record, so the bar still has the old level to climb
  // from.
  const PlayerProfile& player = *PlayerProfile::Instance;
  levelBar_.StartFrom(player.Level, player.CurrentLevelProgress);
}

void GameOverController::Phase1() {
  ShowStats();
  Invoke(&GameOverController::Phase2, 1);
}

void GameOverController::ShowStats() {
  if (const auto chart = Scene::FindAny<TicketChart>(); chart && chart->isOpen) chart->Enter();
  const RoundTally& tally = GameEndRewards::Tally();
  CountXp();
  // BINGOS alone decides the win; without one the mascot is neutral, whatever else the tally
  // holds.
  const bool won = tally[Kind::BINGOS] > 0;
  node().Set("won", won);
  if (!won) GameCanvas().Find("BingoFox").SetPicture("Mascot/bust_neutral");
  MoveCast("enter");
  ShowUserStats(Find("UserStats"), tally);
}

// The charm goes with the end screen, so the XP is counted while it is still on.
void GameOverController::CountXp() {
  // A settling may count before the statistics do, or after Phase4 has cleared the charm. The
  // first count stands, so doubleXp_ and the lines never change afterwards.
  if (std::exchange(xpCounted_, true)) return;
  doubleXp_ = Scene::FindAny<PowerupSystem>()->CurrentPassivePowerupType == PassivePowerupType::DOUBLE_XP;
  xpLines_ = XpBreakdown(GameEndRewards::Tally(), *core::GameSettings::instance, doubleXp_);
}

void GameOverController::Phase2() {
  // SettleAndStop cancels the queued calls, but a collect notification that comes later can still
  // queue this one.
  if (stopped_) return;
  if (collectedItem == -1) MoveCast("side");
  // The counter moves on before the kind is recorded, which lets Settle go on from collectedItem +
  // 1. With the popup of kind 2 waiting, collectedItem is 2: the popup settles its own prize and
  // the loop starts at 3, so nothing is recorded twice.
  const auto kind = static_cast<Kind>(++collectedItem);
  if (kind > Kind::PUZZLE_SQUARES) {
    ShowSettledAwards();
    // A further call while Phase3 is still waiting must not queue a second one.
    if (!IsInvoking(&GameOverController::Phase3)) Invoke(&GameOverController::Phase3, 1);
    return;
  }
  Log::Info("Checking type: {}", ToString(kind));
  const RoundTally& tally = GameEndRewards::Tally();
  // A settled round has recorded every kind.
  if (const int amount = settled_ ? PopupAmount(kind, tally) : RecordItem(kind, tally))
    return ShowCollectItemPopup(kind, amount);
  // A kind without a popup has nobody to collect it, so the next step is queued here.
  Invoke(&GameOverController::Phase2, 0.001);
}

// A settled round's awards show with the next prize on the screen (a popup, the XP or the shadow cards), as
// a watched one's show with what unlocked them.
void GameOverController::ShowSettledAwards() {
  if (settled_) Menu::Current()->ShowHeldAwards(*this);
}

void GameOverController::ShowCollectItemPopup(Kind type, int amount) {
  Log::Info("Show Collect Item Popup + Type = {}", ToString(type));
  ShowSettledAwards();
  node().Set("paying", true);
  const Node popup =
      node().Instantiate("round/gameover/RewardPopup", {{"stageMiddle", node().Get<float>("stageMiddle")}});
  const auto item = popup.GetComponent<GameEndCollectItem>();
  // Init would draw chest power-ups again and leave the prize to be credited on collecting; a
  // settled round passes in the results it already has.
  settled_ ? item->InitPaid(type, amount, grantedPowerup_, chestGemsFit_) : item->Init(type, amount);
  popup.GetComponent<core::PopupLeftToRight>()->Open();
}

void GameOverController::OnItemCollected(core::ItemCollectedPlace place, Kind, int) {
  // Achievement prizes collected on another screen must not move the sequence on, or a kind would
  // pass while its popup is still open. The delay matters too: the popup notifies before it pays.
  if (place != core::ItemCollectedPlace::OTHER_SCREEN_ACHIEVEMENT) Invoke(&GameOverController::Phase2, 0.1);
}

void GameOverController::Phase4() {
  // The tutorial's dialogue and the level bar can both ask for it.
  if (std::exchange(ended_, true)) return;
  ShowSettledAwards();
  const int games = PlayerProfile::Instance->TotalGames;
  MoveCast("exit");
  // The settling has already set its new cards aside, so they are not taken a second time.
  ShowShadowCards(Find("ShadowCards"), *Scene::Find<LevelSetting>(),
                  settled_ ? newShadowCards_ : TakeNewShadowCards(), settled_);
  levelBar_.HideBadge();
  Find("CollectList").SetActive(false);
  // After a first game, or in the tutorial, the map is the only way on.
  Find("NewMatch").SetActive(!InTutorial() && games > 1);
  Find("GotoMap").SetActive(true);
  // CountXp and the reward popups read the charm earlier in the sequence, so it may be cleared
  // only once they are through.
  Scene::FindAny<PowerupSystem>()->CurrentPassivePowerupType = PassivePowerupType::NONE;
  // Asks when the total is 3, 6, 9 and so on, as long as the RateUs setting reads 0.
  if (games % 3 == 0 && Settings().GetInt("RateUs") == 0) Menu::Current()->RateUsPopUp();
}

void GameOverController::GoToMap() {
  SoundManager::Instance->PlayClickSound();
  Scene::Find<GameController>()->LeaveRoom();
  Menu::Current()->GoToMap();
  AdManager::SetInterType(AdManager::AdType::GO_TO_MAP);
  AdManager::ShowInterstitial();
}

// Host and mascot get the same trigger, so a clip name must suit both.
void GameOverController::MoveCast(std::string_view clip) const {
  GameCanvas().Find(kHost).Trigger(clip);
  GameCanvas().Find("BingoFox").Trigger(clip);
}

bool GameOverController::InTutorial() {
  using progression::TutorialManager;
  return TutorialManager::IsIn(TutorialManager::TutorialState::GAME_OVER);
}

}  // namespace bingo::round
