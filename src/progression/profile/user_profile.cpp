/*
 * Runs the profile panel: tabs that show one page at a time, the badges, and the statistics page.
 * Awake builds the statistics rows and keeps handles to the list and the connect button, which
 * every later refresh uses. Opening the panel refreshes and shows the statistics, and choosing
 * that tab repeats the refresh each second. Pages are found by name under Center and made when
 * missing, so code that only updates badges must allow for a page that does not exist yet.
 */
#include "progression/profile/user_profile.h"

#include <array>

#include "core/menu/menu.h"
#include "core/popups/popup_left_to_right.h"
#include "core/record/player_profile.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "economy/ads/ad_manager.h"
#include "online/cloud/startup_screen.h"
#include "online/social/fb_helper.h"
#include "progression/profile/count_badge.h"

namespace bingo::progression {
namespace {

using core::GameSettings;
using core::Menu;
using core::PlayerProfile;
using core::ProfileItem;

struct PageKind {
  const char* name;  // of the tab and of the page
  const char* qmlTemplate;
};

// The order must match UserProfile::Tab, whose values index this table.
constexpr std::array<PageKind, 4> kPages{{{"Profile", "progression/profile/StatisticsPage"},
                                          {"Awards", "progression/achievements/AwardsPage"},
                                          {"Collection", "progression/collection/CollectionPage"},
                                          {"Custom", "progression/daubers/DauberPage"}}};
constexpr char blankStatSprite[] = "Items/Icons/blank";

// Which of a row's icons to show; -1 for a favourite that the player has not got.
int IconIndex(int row, const PlayerProfile& player) {
  if (row == ProfileItem::kFavouriteCityRow) return player.GetFavCityId();
  // Rows other than the two favourites use their first icon.
  if (row != ProfileItem::kFavouriteCharmRow) return 0;
  return player.GetFavPassivePowerup() == "None" ? -1 : player.GetFavPassivePowerUpIndex();
}

}  // namespace

void UserProfile::Awake() {
  for (int tab = 0; tab < std::ssize(kPages); ++tab) {
    OnClick(Find("Tabs").Find(kPages[tab].name), [this, tab] { SelectTabs(tab); });
  }
  const auto panel = node().GetComponent<core::PopupLeftToRight>();
  OnClick(Find("Close"), [panel] { panel->Close(); });
  panel->SlidOut.Add(this, [this] {
    // Out of view first, so that the page is not built for nobody.
    node().SetActive(false);
    SelectTabs(kAwards);
  });
  // RefreshProfile, which OnEnable calls, needs the list and the button found here.
  InitProfile();
  online::FBHelper::FBInitEvent.Add(this, &UserProfile::OnFBInit);
  // Both events lead to the same handler, since each calls for the same update of the menu.
  online::FBHelper::FBLoginEvent.Add(this, &UserProfile::OnFBInit);
}

void UserProfile::InitProfile() {
  const Node page = Page(kStatistics);
  profileItemListTransform = page.Find("List");
  // One row for each item, in the same order: RefreshRows pairs them by index, so the list must
  // hold nothing else.
  for (std::size_t row = 0; row < GameSettings::instance->ProfileItems.size(); ++row) {
    profileItemListTransform.Instantiate("progression/profile/StatisticRow");
  }
  page.Find("UserID").SetText("User ID: " + PlayerProfile::Instance->UseId);
  fbButton = page.Find("Connect");
  OnClick(fbButton, [this] { ConnectToFB(); });
}

void UserProfile::OnEnable() {
  // On a tablet the panel is a fifth shorter. Its lists give way, so that nothing is squashed.
  const bool tablet = core::IsTabletShape();
  node().Set("heightShare", tablet ? 0.8 : 1.0);
  if (tablet) node().SetScale(1);
  RefreshProfile();
}

// Hiding the pages lets the next opening start with the statistics alone, and cancelling stops the
// refresh each second while the panel is closed.
void UserProfile::OnDisable() {
  HidePages();
  CancelInvoke();
}

// Finds the page by its tab's name, so a template's root must carry that name or a second copy
// would be made at the next call. A new page starts hidden, and the caller shows it.
Node UserProfile::Page(int tab) const {
  const Node center = Find("Center");
  const PageKind& kind = kPages.at(tab);
  if (const Node page = center.TryFind(kind.name)) return page;
  return center.Instantiate(kind.qmlTemplate, {{"visible", false}});
}

void UserProfile::HidePages() const {
  for (const Node& page : Find("Center").Children()) page.SetActive(false);
}

void UserProfile::SelectTabs(int tab) {
  // The repeated refresh switches the statistics page on, so left running it would bring that page
  // up over another tab.
  CancelInvoke();
  core::SoundManager::Instance->PlayOneShotButtonClick();
  HidePages();
  Find("Tabs").Find(kPages.at(tab).name).SetOn(true);
  // A hidden panel only has its tab marked; no page is made and no timer starts. The SlidOut
  // handler depends on this.
  if (!node().ActiveInHierarchy()) return;
  // First after one second, then every second, to keep the playing time moving.
  if (tab == kStatistics) InvokeRepeating(&UserProfile::UpdateGamePlayTime, 1, 1);
  Page(tab).SetActive(true);
  // Comes after Page(tab), so that a page made just now gets its badge filled too.
  UpdateAwardNotificationCounter();
  UpdateCollectionNotificationCounter();
}

void UserProfile::RefreshProfile() {
  const auto menu = Menu::Current();
  const Node page = Page(kStatistics);
  page.SetActive(true);
  UpdateAwardNotificationCounter();
  UpdateCollectionNotificationCounter();
  // Connecting loads another scene, so the button is hidden during a round as well as after a
  // login. Otherwise it is left as it is.
  if (Social().IsLoggedIn()) {
    fbButton.SetActive(false);
  } else if (menu->InGame()) {
    HideFBButton();
  }
  menu->UpdateFBStatus();
  // Logged before RefreshRows, so that the rows are read after the playing time has been brought
  // up to date.
  menu->LogPlayingTime();
  RefreshRows();

  const PlayerProfile& player = *PlayerProfile::Instance;
  const Node header = page.Find("Header");
  const int points = GameSettings::instance->XP_RequiredToReachNextLevel();
  header.Find("Name").SetText(player.UserName);
  header.Find("Level").SetText(std::to_string(player.Level));
  // A result of -1 stands for the highest level, which has no next one.
  header.Find("PointsToNextLevel")
      .SetText(points == -1 ? "Maximum Level Reached" : fmt::format("Points To Next Level: {}", points));
  header.Find("Slider").SetFill(player.CurrentLevelProgress / 100);
}

void UserProfile::RefreshRows() const {
  const auto& items = GameSettings::instance->ProfileItems;
  // Brings the amounts up to date before GetAmount reads them below.
  ProfileItem::Refresh(static_cast<int>(items.size()));
  const std::vector<Node> rows = profileItemListTransform.Children();
  for (int row = 0; row < std::ssize(items); ++row) {
    const ProfileItem& item = items[row];
    // An item without icons leaves its whole row untouched, name and value included.
    if (item.Icon.empty()) continue;
    const int icon = IconIndex(row, *PlayerProfile::Instance);
    // An index of -1 gives the blank picture and "None". An index past the end, such as 5 with
    // three icons, also gives the blank picture but keeps the value.
    const bool hasIcon = icon >= 0 && icon < std::ssize(item.Icon);
    rows[row].Find("Icon").SetPicture(hasIcon ? item.Icon[icon] : blankStatSprite);
    rows[row].Find("Value").SetText(icon < 0 ? "None" : ProfileItem::GetAmount(row));
    rows[row].Find("Name").SetText(item.ItemName);
  }
}

void UserProfile::UpdateAwardNotificationCounter() const {
  UpdateBadges(kAwards, "AwardNotification", Menu::Current()->AwardNotificationCounter);
}

void UserProfile::UpdateCollectionNotificationCounter() const {
  UpdateBadges(kCollection, "CollectionNotification", Menu::Current()->CollectionNotificationCounter);
}

// The tab's badge is filled every time, the page's own only once the page exists. A count of 0
// hides them.
void UserProfile::UpdateBadges(Tab tab, std::string_view tabBadge, int count) const {
  ShowCount(Find("Tabs").Find(kPages[tab].name).Find(tabBadge), count);
  if (const Node page = Find("Center").TryFind(kPages[tab].name)) ShowCount(page.Find("Notification"), count);
}

void UserProfile::OnFBInit(bool /*loggedIn*/) { Menu::Current()->UpdateFBStatus(); }

void UserProfile::ConnectToFB() {
  economy::AdManager::DestroyBanner();
  // A static flag outlives the scene change, so it is set before Splash is loaded.
  online::StartupScreen::loginWanted = true;
  Scene::Load("Splash");
}

void UserProfile::HideFBButton() const {
  Log::Info("UpdateFBStatus - HideFBButton");
  fbButton.SetActive(false);
}

}  // namespace bingo::progression
