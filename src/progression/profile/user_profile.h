// The menu's profile panel: its tabs and badges, and its first page, the player's statistics.
#pragma once

#include "platform/engine/component.h"

namespace bingo::progression {

// Every scene with a menu has one, so each page is made only when it is first shown.
class UserProfile : public Component {
 public:
  enum Tab { kStatistics, kAwards, kCollection, kCustom };

  void SelectTabs(int tab);
  void UpdateAwardNotificationCounter() const;
  void UpdateCollectionNotificationCounter() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitProfile();
  void RefreshProfile();
  void RefreshRows() const;
  void UpdateGamePlayTime() { RefreshProfile(); }
  void UpdateBadges(Tab tab, std::string_view tabBadge, int count) const;
  void OnFBInit(bool loggedIn);
  void ConnectToFB();
  void HideFBButton() const;
  void HidePages() const;
  Node Page(int tab) const;

  Node profileItemListTransform;
  Node fbButton;
};

}  // namespace bingo::progression
