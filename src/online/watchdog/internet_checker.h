// The connectivity watchdog, with its overlay and popups. One lives for the whole run.
#pragma once

#include <functional>

#include "online/watchdog/connectivity_checker.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"

namespace bingo::online {

class InternetChecker : public Component, public ConnectivityReports {
 public:
  static inline RunLocal<Ref<InternetChecker>> Instance;

  // The one-shot probe, for the caller to start as its own routine. It leaves the overlay alone.
  static Routine checkInternetConnection(std::function<void(bool online)> done) {
    return ProbeOnce(std::move(done));
  }

  void StartConnectionCheck();
  void OnCheckStarted() override;
  void OnCheckFinished() override;
  void OnCheckTimeout() override;
  void OnStatusChanged(NetStatus status) override;

  // --- The error popup ---
  void ShowInfoPopUp();
  void RestartCheckingConnection();
  void CloseInfoPopUp();

  // --- The wait for a room's server, and its popup ---
  void StartCounterForAppwarpConnection();
  void ConnectedWithServerFlag(bool connected) { bConnectedWithAppwarp = connected; }
  void ShowServerErrorPopUp();
  void CloseAndGotoMap();
  void RetryForAppwarpConnection();

 protected:
  void Awake() override;

 private:
  using Button = void (InternetChecker::*)();

  void OnConnected();
  void ShowStatus(std::string_view line, Color color);
  void ActivateImageAndDescription();
  void DeactivateImageAndDescription();
  void AnimateBackground(std::string_view trigger);
  void ScheduleInfoPopUp(double delay);
  void CheckIfStillDisconnected();
  void OpenPopUp(std::string_view message, Button close, Button retry);
  void DestroyPopUp();

  Node statusImg;
  Node statusText;
  Node popUp_;
  bool bConnected = true;
  int countRestart = 0;
  bool bConnectedWithAppwarp = false;
  int appwarpReconnectCount = 0;
};

}  // namespace bingo::online
