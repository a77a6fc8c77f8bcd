/*
 * Shows the countdown, the bingos on offer and the payout while the player waits, and starts or
 * ends a tip or a slot machine meanwhile. OnEnable subscribes to the controller's two events and
 * OnDisable removes the same two handlers, so the pair has to stay matched. Pastimes are created
 * under this node's parent with fixed names, by which EndPastimes finds them again. minigameActive
 * admits one at a time.
 */
#include "round/pregame/waiting_room.h"

#include "core/common/game_stats.h"
#include "core/config/city_model.h"
#include "core/record/player_profile.h"
#include "economy/slots/slot_mini_game.h"
#include "round/flow/game_controller.h"
#include "round/pregame/tips.h"

namespace bingo::round {

void WaitingRoom::Awake() { waiting = Find("Fitter/Waiting"); }

void WaitingRoom::OnEnable() {
  if (!core::GameStats::TutorialGame) Show();
  const core::CityModel& city = *core::PlayerProfile::Instance->CurrentCityClicked()->GetCityModel();
  // The city's own figure stands until PregameSelect::ShowUserCount passes on the controller's.
  ShowBingosAvailable(city.GetBingosAvailable());
  waiting.Find("Left/Reward/Amount").SetText(std::to_string(city.GetBasePayoutPerCard()));
  GameController::UpdateRemainingTimeEvent.Add(this, &WaitingRoom::OnUpdateRemainingTime);
  GameController::MiniGameEvent.Add(this, &WaitingRoom::OnMiniGameActivate);
}

void WaitingRoom::OnDisable() {
  SendHostAway();
  GameController::UpdateRemainingTimeEvent.Remove(this, &WaitingRoom::OnUpdateRemainingTime);
  GameController::MiniGameEvent.Remove(this, &WaitingRoom::OnMiniGameActivate);
}

void WaitingRoom::ShowBingosAvailable(int bingos) {
  waiting.Find("Left/BingosAvailable/Amount").SetText(std::to_string(bingos));
}

void WaitingRoom::OnUpdateRemainingTime(const std::string& strWaiting, const std::string& remainingTime,
                                        const std::string& remainingType) {
  waiting.Find("Right/LabelRoundStart").SetText(strWaiting);
  waiting.Find("Right/Timer").SetText(remainingTime);
  waiting.Find("Right/LabelTimeRemaining").SetText(remainingType);
}

void WaitingRoom::OnMiniGameActivate(bool enable, bool tip) {
  if (!enable && !tip) return EndPastimes();
  // Takes the flag and tests it in one step; a request that comes while a pastime is active is
  // dropped, not queued.
  if (std::exchange(minigameActive, true)) return;
  // The end of an earlier countdown must not let a second one in.
  CancelInvoke(&WaitingRoom::AllowPastimes);
  SendHostAway();
  // When both arguments are true the tip wins. A tip leaves the waiting panel in view, while the
  // slot machine hides it.
  if (tip) {
    MakePastime("tipsPrefab", "Tips", 0.7).GetComponent<Tips>()->ShowTip();
  } else {
    MakePastime("miniGamePrefab", "MiniGame", 1);
    waiting.SetActive(false);
  }
}

Node WaitingRoom::MakePastime(const char* prefab, std::string_view name, double delay) {
  const Node pastime = node().Parent().Instantiate(node().Get<std::string>(prefab), {{"visible", false}});
  pastime.SetName(name);
  // The pastime may have been destroyed before the delay is over, so the handle is tested before
  // it is shown.
  After(delay, [pastime] {
    if (pastime) pastime.SetActive(true);
  });
  return pastime;
}

void WaitingRoom::EndPastimes() {
  // The flag is released 2 seconds later, so a request in between is still turned away.
  Invoke(&WaitingRoom::AllowPastimes, 2);
  if (const Node slot = node().Parent().TryFind("MiniGame"))
    slot.GetComponent<economy::SlotMiniGame>()->OnSlotExit();
  if (const Node tips = node().Parent().TryFind("Tips")) tips.GetComponent<Tips>()->ClearTip();
}

// A city without a host has none.
Node WaitingRoom::Host() const { return node().Parent().TryFind("CharacterContainer/Fitter/Character"); }

void WaitingRoom::ShowHost() {
  const Node host = Host();
  if (!host) return;
  // The parent may be inactive, as LevelSetup leaves it in a tutorial game, so it is turned on
  // before the host is told to enter.
  host.Parent().SetActive(true);
  host.Trigger("enter");
}

void WaitingRoom::SendHostAway() {
  Log::Info("Character Exit Called");
  if (const Node host = Host()) host.Trigger("exit");
}

}  // namespace bingo::round
