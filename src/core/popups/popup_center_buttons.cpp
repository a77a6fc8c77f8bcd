// The gifts and the other buttons of the menu's centre popups.
#include "core/config/game_config.h"
#include "core/menu/menu.h"
#include "core/popups/popup_center.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/application.h"
#include "platform/services/app_config.h"
#include "platform/services/settings_store.h"
#include "platform/services/social_network.h"

namespace bingo::core {
namespace {

// 15 percent, rounded down by the integer division: 50 gives 7.
int LoginBonus(int amount) { return Social().IsLoggedIn() ? amount * 15 / 100 : 0; }

// The bonus has a line of its own and is not part of the amount shown: when logged in, 200 appears
// as "200" and "+30 Facebook Login Bonus".
void ShowGift(const Node& gift, int amount) {
  gift.Find("Text").SetText(std::to_string(amount));
  if (!Social().IsLoggedIn()) return;
  const Node bonus = gift.Find("FBBonus");
  bonus.SetActive(true);
  bonus.SetText(fmt::format("+{} Facebook Login Bonus", LoginBonus(amount)));
}

// Needs a scene with a menu. Each balance is read right before its own update, because the menu
// expects the balance as it was before the change.
void Pay(int coins, int gems) {
  SoundManager::Instance->PlayClickSound();
  Menu::Current()->UpdateGem(gems, true, PlayerProfile::Instance->Gems);
  Menu::Current()->UpdateCoin(coins, true, PlayerProfile::Instance->Coins);
}

}  // namespace

void PopupCenter::ShowWelcomeGift() {
  ShowGift(Find("Coin"), GameConfig::Instance->InitialCoins);
  ShowGift(Find("Gems"), GameConfig::Instance->InitialGems);
  OnClick(Find("Collect"), [this] { CollectGemsAndCoin(); });
}

void PopupCenter::ShowDailyBonus() {
  Find("Coin/Text").SetText(std::to_string(GameConfig::Instance->DailyRewardCoins));
  Find("Gems/Text").SetText(std::to_string(GameConfig::Instance->DailyRewardGems));
  OnClick(Find("Collect"), [this] { CollectDailyBonus(); });
}

void PopupCenter::CollectGemsAndCoin() {
  // Closing clears `open_` at once, so a second tap during the shrinking cannot pay twice.
  if (!open_) return;
  const int coins = GameConfig::Instance->InitialCoins;
  const int gems = GameConfig::Instance->InitialGems;
  // The bonus is worked out again from the login state at the tap, and for each currency by
  // itself: 200 coins and 50 gems pay 230 and 57 when logged in.
  Pay(coins + LoginBonus(coins), gems + LoginBonus(gems));
  Menu::Current()->isWelcomePopUp = false;
  Close();
}

void PopupCenter::CollectDailyBonus() {
  if (!open_) return;
  // Unlike the welcome gift, this one has no login bonus.
  Pay(GameConfig::Instance->DailyRewardCoins, GameConfig::Instance->DailyRewardGems);
  Menu::Current()->ScheduleTimer();
  Close();
}

void PopupCenter::RateUs(bool rateNow) {
  if (!open_) return;
  if (rateNow) Application::OpenUrl(Service<AppConfig>().Text("update.linkAndroid"));
  // Stored whether or not the player chose to rate now.
  Settings().SetInt("RateUs", 1);
  Settings().Flush();
  Close();
}

void PopupCenter::PlayInstantGame() {
  if (!open_) return;
  // Closing first lets ArrangeShield update the menu's `isPopup` before the menu starts the game.
  Close();
  Menu::Current()->InstantGame();
}

void PopupCenter::GoToMainMap() {
  if (!open_) return;
  // Exit skips the shrinking, so the popup is hidden and its destruction requested before the menu
  // goes to the map.
  Exit();
  Menu::Current()->GoToMap();
}

void PopupCenter::ExitGame() { Application::Quit(); }

void PopupCenter::ShowWelcomePopup() { Menu::Current()->ShowWelcomePopUp(); }

void PopupCenter::SetText(std::string_view powerName) {
  Find("Text").SetText(fmt::format("Power Up {} Reached its Maximum Limit", powerName));
}

}  // namespace bingo::core
