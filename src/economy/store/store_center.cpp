/*
 * Runs the store panel: it finds the tabs and pages, waits for the connection check and then fills
 * the pages with tiles. Tabs and pages are matched by position; page 0 sells coins, page 1 gems
 * and page 2 power-ups. bShowOffer decides whether the special offer and its countdown appear, and
 * SpecialOffer applies it. A watched advertisement comes back through OnOfferPaid, which credits
 * the coins, and Update later shows them on the counter.
 */
#include "economy/store/store_center.h"

#include "core/menu/menu.h"
#include "core/popups/popup_center.h"
#include "core/record/player_profile.h"
#include "core/screen/screen_fit.h"
#include "core/sound/sound_manager.h"
#include "core/tuning/game_settings.h"
#include "economy/ads/ad_manager.h"
#include "economy/store/special_offer.h"
#include "economy/store/store_buy_item.h"
#include "economy/store/store_confirmation_popup.h"
#include "online/watchdog/internet_checker.h"
#include "platform/engine/engine.h"
#include "platform/services/settings_store.h"

namespace bingo::economy {

void StoreCenter::Awake() {
  storeTabs = Find("Panel/Tabs").Children();
  storeTabPanel = Find("Panel/Pages").Children();
  specialOffer = Find("Panel/SpecialOffer");
  for (int tab = 0; tab < std::ssize(storeTabs); ++tab)
    OnClick(storeTabs[tab], [this, tab] { SelectTab(tab); });
  OnClick(specialOffer.Find("Watch"), [this] { SpecialOfferPurchase(); });
  OnClick(Find("Panel/Close"), [this] { node().GetComponent<core::PopupCenter>()->Close(); });
  node().GetComponent<core::PopupCenter>()->Closing.Add(this, &StoreCenter::CancelUpdateTimer);
  AdManager::CoinsEarned.Add(this, &StoreCenter::OnOfferPaid);

  bShowOffer = special_offer::IsOnShow(Calendar::UtcNow());
  // The lists are filled when the answer comes and not here, because the coin page depends on it.
  StartRoutine(
      online::InternetChecker::checkInternetConnection([this](bool connected) { OnProbeAnswer(connected); }));
}

void StoreCenter::SetUpScaler() {
  if (const auto fit = Scene::Find<core::ScreenFit>()) fit->ScaleRectTransform(Find("Panel"));
}

void StoreCenter::OnProbeAnswer(bool connected) {
  connectedToInternet = connected;
  Find("Panel/Loading").SetActive(false);
  // The alert belongs to the first page, the coins; gems and power-ups are listed offline too.
  storeTabPanel.front().Find("CheckInternetAlert").SetActive(!connected);
  if (connected) SpecialOffer();
  FillLists();
}

void StoreCenter::SelectTab(int tab) {
  core::SoundManager::Instance->PlayClickSound();
  // Both vectors are read with the same index, so there must be at least as many pages as tabs, in
  // the same order.
  for (int i = 0; i < std::ssize(storeTabs); ++i) {
    storeTabs[i].SetOn(i == tab);
    storeTabPanel[i].SetActive(i == tab);
  }
  SpecialOffer();
}

void StoreCenter::ShowSpecialOfferInShop() {
  bShowOffer = special_offer::Offer(Calendar::UtcNow());
  Log::Info("Should show offer {}", bShowOffer ? "True" : "False");
}

void StoreCenter::SpecialOffer() {
  specialOffer.SetActive(bShowOffer);
  // Cancelling first keeps a single repeating timer however often the tabs are changed, and stops
  // it when the offer is hidden.
  CancelUpdateTimer();
  if (!bShowOffer) return Log::Info("Store Hide Special Offer.....1");
  // Sets the text now, since the first repeat comes a second later.
  UpdateTimer();
  InvokeRepeating(&StoreCenter::UpdateTimer, 1, 1);
}

void StoreCenter::UpdateTimer() {
  specialOffer.Find("TimerHolder/Timer").SetText(special_offer::TimeLeftText(Calendar::UtcNow()));
}

void StoreCenter::SpecialOfferPurchase() {
  if (special_offer::IsClaimed()) return Log::Info("special offer has already been claimed");
  core::SoundManager::Instance->PlayClickSound();
  AdManager::ShowRewardedAd(AdManager::RewardType::Coins);
}

// The claim and its coins reach the disk in one write: a quit between two would leave the offer used and its
// coins unpaid. The advertisement is still on screen, so the counter and the awards that the coins unlock
// wait for it to go.
void StoreCenter::OnOfferPaid() {
  const auto menu = core::Menu::Current();
  {
    const WrittenTogether together;
    const core::PlayerProfile::SavedTogether record;
    special_offer::Claim(Calendar::UtcNow());
    AdManager::ResetCoinCredit();
    // Awards are held before the coins are credited, or one unlocked by the credit could appear
    // over the advertisement.
    menu->HoldAwards(*this);
    menu->CreditCoinHeld(AdManager::kCoinsReward);
  }
  offerCoinsHeld_ = true;
  // The offer's panel stays up until SpecialOffer next runs and reads this flag; till then its
  // button is off.
  bShowOffer = false;
  specialOffer.Find("Watch").SetInteractable(false);
  FillLists();
}

void StoreCenter::Update() {
  if (!offerCoinsHeld_ || Application::IsPaused()) return;
  offerCoinsHeld_ = false;
  const auto menu = core::Menu::Current();
  menu->CountHeldCoin(AdManager::kCoinsReward);
  menu->ShowHeldAwards(*this);
}

void StoreCenter::FillLists() {
  const core::GameSettings& settings = *core::GameSettings::instance;
  const std::vector<core::PurchaseItem> coinItems =
      connectedToInternet ? settings.CoinItems : decltype(coinItems)();
  Fill(0, "economy/store/CoinTile", coinItems, 0);
  // Gem numbering goes on from the coin tiles: after 6 coin items the first gem tile gets 6, and
  // offline, with no coin items, it gets 0.
  Fill(1, "economy/store/GemTile", settings.GemItems, static_cast<int>(coinItems.size()));
  Fill(2, "economy/store/PowerupTile", settings.PowerupIems, 0);
}

void StoreCenter::Fill(int tab, const char* tileTemplate, const std::vector<core::PurchaseItem>& items,
                       int firstIndex) {
  const Node list = storeTabPanel[tab].Find("Scroll View");
  for (const Node& tile : list.Children()) {
    tile.SetActive(false);
    tile.Destroy();
  }
  int index = firstIndex;
  for (const core::PurchaseItem& item : items) {
    list.Instantiate(tileTemplate).GetComponent<StoreBuyItem>()->Init(item, index++);
  }
}

void StoreCenter::Confirm(const core::PurchaseItem& item) {
  node()
      .Instantiate("economy/store/Confirmation")
      .GetComponent<StoreConfirmationPopup>()
      ->MakeConfirmationPopUp(fmt::format("You got\n{} {}", item.amount, item.itemName), item.icon);
}

}  // namespace bingo::economy
