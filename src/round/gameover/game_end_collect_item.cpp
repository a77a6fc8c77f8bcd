/*
 * Fills one reward popup and pays its prize at most once, whether the player collects it or the
 * round is settled first. Init and InitPaid both go through Fill, which works out payout_ and the
 * texts; chest power-ups branch off to ShowPowerups and leave payout_ empty. Collect and Settle
 * share collected_ and paid_, so a prize already in the record is only counted up. Collecting also
 * sends the notification that moves the game-over sequence on, and closes the popup.
 */
#include "round/gameover/game_end_collect_item.h"

#include "core/events/event_manager.h"
#include "core/menu/menu.h"
#include "core/popups/popup_left_to_right.h"
#include "core/sound/sound_manager.h"
#include "online/social/fb_helper.h"
#include "platform/services/app_config.h"
#include "round/gameover/game_end_rewards.h"
#include "round/gameover/round_rewards.h"
#include "round/gameover/round_summary.h"
#include "round/powerups/powerup_system.h"

namespace bingo::round {
namespace {

using core::EventManager;
using Kind = core::CollectedItemType;

constexpr char collectAudio[] = "Sounds/Effects/collectAudio";
constexpr char collectAndShareAudio[] = "Sounds/Effects/collectAndShareAudio";

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::BINGOS:
      return "Bingo!";
    case Kind::FOURCORNER_BINGOS:
      return "Four Corners Bingo!";
    case Kind::TREASURE_CHESTS:
      return "Treasure Chest!";
    case Kind::BONUS_SQUARES:
      return "Bonus Squares!";
    default:
      return "";
  }
}

}  // namespace

void GameEndCollectItem::Awake() {
  OnClick(Find("Collect"), [this] { Collect(false); });
  OnClick(Find("CollectAndShare"), [this] { Collect(true); });
}

void GameEndCollectItem::Init(Kind type, int amount) { Fill(type, amount, std::nullopt); }

void GameEndCollectItem::InitPaid(Kind type, int amount, core::PowerupType granted, bool gemsFit) {
  paid_ = true;
  gemsFit_ = gemsFit;
  Fill(type, amount, granted);
}

void GameEndCollectItem::Fill(Kind type, int amount, std::optional<core::PowerupType> granted) {
  collectedType = type;
  collectedAmount = amount;
  Find("CollectAndShare").SetActive(false);
  Find("BG/Rewards").SetActive(false);
  // The conditional runs GrantChestPowerups only when no kind was handed in; value_or would
  // evaluate it every time and grant again for a settled round.
  if (type == Kind::CHEST_OPEN_POWERUP_ITEM)
    return ShowPowerups(granted ? *granted : GrantChestPowerups(amount));

  const RoundTally& tally = GameEndRewards::Tally();
  const std::string text = fmt::format("{} {}", amount, NameOf(type));
  // ShowRewards reads payout_ and collectedType, so both must be set before it is called.
  payout_ = RewardOf(type, amount);
  const bool doubleWinning =
      Scene::FindAny<PowerupSystem>()->CurrentPassivePowerupType == core::PassivePowerupType::DOUBLE_WINNING;
  // An item that pays nothing is not marked as doubled, even with the charm on.
  node().Set("doubled", doubleWinning && payout_ != Payout{});
  ShowAward(ItemPicture(type), text);
  ShowRewards(type == Kind::TREASURE_CHESTS ? tally[Kind::CHEST_OPEN_POWERUP_ITEM] : 0);
  if (type == Kind::BINGOS || type == Kind::FOURCORNER_BINGOS) {
    FBShareTitle = type == Kind::BINGOS ? " Woohooo Bingo" : "Blackout Bingo";
    FBShareDescription = "You Got " + text;
  }
}

void GameEndCollectItem::ShowPowerups(core::PowerupType kind) {
  // Shifts the power-up into the item enum, so the one numbered 2 becomes POWERUP_INSTANT_BINGO +
  // 2. Both enums must keep their power-ups in the same order. The collect notification then names
  // the power-up itself, not the chest item.
  collectedType = static_cast<Kind>(static_cast<int>(Kind::POWERUP_INSTANT_BINGO) + static_cast<int>(kind));

  const std::string text = fmt::format("{} {}", collectedAmount, GetTitle(kind));
  ShowAward(fmt::format("Items/Powerups/{}", static_cast<int>(kind)), text);
  FBShareTitle = "Power-Up";
  FBShareDescription = fmt::format("You Got {} Power-up from Treasure Chest", text);
}

void GameEndCollectItem::ShowAward(const std::string& icon, const std::string& text) const {
  Find("Award/Icon").SetPicture(icon);
  Find("BG/Amount").SetText(text);
}

void GameEndCollectItem::ShowRewards(int powerups) const {
  const Node rewards = Find("BG/Rewards");
  const auto show = [&](const char* name, int amount, bool always) {
    rewards.Find(name).SetActive(always || amount > 0);
    rewards.Find(name).Find("Text").SetText(fmt::format("+{}", amount));
  };
  // Coins show even as "+0", except for chests, where an empty line is hidden like those of gems
  // and power-ups.
  show("CoinReward", payout_.coins, collectedType != Kind::TREASURE_CHESTS);
  show("GemReward", payout_.gems, false);
  show("PowerUpReward", powerups, false);
  rewards.SetActive(true);
}

void GameEndCollectItem::Settle() {
  // The exchange is reached only while the prize is uncollected. It marks the prize as recorded,
  // so a second call credits nothing and a later Collect takes the counting branch.
  if (collected_ || std::exchange(paid_, true)) return;
  gemsFit_ = HoldReward(payout_);
}

void GameEndCollectItem::Collect(bool share) {
  // A second press would otherwise notify and pay again.
  if (std::exchange(collected_, true)) return;
  EventManager::TriggerCollectPlaceNotification(core::ItemCollectedPlace::GAME_END_ITEM, collectedType,
                                                collectedAmount);
  // For a recorded prize the answer about the gems dates from the settling; an unpaid one learns
  // it from PayReward below.
  bool gemsFit = gemsFit_;
  if (paid_) {
    CountReward(payout_, gemsFit);
  } else {
    gemsFit = PayReward(payout_);
  }
  if (payout_.gems > 0 && !gemsFit) core::Menu::Current()->ShowMaxGemPopUp();
  node().Parent().Call("showPaid", {payout_.coins > 0, payout_.gems > 0 && gemsFit});
  Log::Info("Collected Event Trigerred");
  node().GetComponent<core::PopupLeftToRight>()->Close();

  if (share) {
    const auto& settings = Service<AppConfig>();
    online::FBHelper::Instance->Share(settings.Text("share.contentUrl"), FBShareTitle, FBShareDescription,
                                      settings.Text("share.photoUrl"));
  }
  core::SoundManager::Instance->PlayOneShotClipAt(share ? collectAudio : collectAndShareAudio);
}

}  // namespace bingo::round
