// The side menu: who is playing, the switches, the social network's button and help.
#pragma once

#include "platform/engine/component.h"

namespace bingo::shell {

// Its buttons are bound through `menu`, which is awake while the side menu is still hidden.
class SideMenu {
 public:
  explicit SideMenu(Component& menu) : menu_(menu) {}

  void Bind();
  bool IsOpen() const { return isOpen; }
  void Open();
  void Close();

  bool IsVibrateOn() const;
  void UpdateFBStatus() const;
  void SetUpDailyStreakUI() const;
  void ShowLevelProgress(float fill, const std::string& caption) const;

 private:
  Node Find(std::string_view path) const { return menu_.Find("Sidebar").Find(path); }
  void BindSwitch(std::string_view name, bool on, std::function<void(bool)> apply);
  static void FaceBookButtonSideBar();
  static void FAQ();
  static void Support();

  Component& menu_;
  bool isOpen = false;
};

}  // namespace bingo::shell
