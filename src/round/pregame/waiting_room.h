// The pre-game screen's countdown panel, and the tip or slot machine that passes the time.
#pragma once

#include <string>

#include "platform/engine/component.h"

namespace bingo::round {

class WaitingRoom : public Component {
 public:
  void Show() { waiting.SetActive(true); }
  void ShowHost();
  void ShowBingosAvailable(int bingos);
  // With `tip`, a tip; with `enable`, the slot machine; with neither, the end of both. One at a time.
  void OnMiniGameActivate(bool enable, bool tip);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUpdateRemainingTime(const std::string& strWaiting, const std::string& remainingTime,
                             const std::string& remainingType);
  Node MakePastime(const char* prefab, std::string_view name, double delay);
  void EndPastimes();
  void AllowPastimes() { minigameActive = false; }
  Node Host() const;
  void SendHostAway();

  Node waiting;
  bool minigameActive = false;
};

}  // namespace bingo::round
