/*
 * Finds the shadow cards that a round won for the first time, shows the city's cards and pays the
 * gems for the new ones. TakeNewShadowCards clears the marks as it reads them, so its list is the
 * only account of the new cards and must be passed on to ShowShadowCards. HoldNewShadowCards takes
 * the list itself and credits the gems without the panel.
 */
#include "round/gameover/shadow_card_panel.h"

#include <algorithm>
#include <vector>

#include "core/menu/menu.h"
#include "core/record/player_profile.h"
#include "core/sound/sound_manager.h"
#include "platform/engine/log.h"
#include "round/gameover/item_records.h"
#include "round/scene/level_setting.h"

namespace bingo::round {

using core::PlayerProfile;

// Clears both marks: a duplicate's goes too, since left behind it would pay for the same slot of another
// city.
std::vector<int> TakeNewShadowCards() {
  PlayerProfile& player = *PlayerProfile::Instance;
  const int city = CurrentCityId();
  // -1 stands for no card: it equals no slot, so a mark that is already taken pays nothing on a
  // second call.
  const int first = std::exchange(player.NewUnlockedShadowCardIndex, -1);
  const int second = std::exchange(player.secondUnlockedShadowCardIndex, -1);
  std::vector<int> slots;
  for (int slot = 0; slot < core::GameConst::SHADOW_CARD_PER_LEVEL; ++slot) {
    const bool marked = slot == first || slot == second;
    // The round's cards must be in the record by now, since a first copy is known by its count of
    // 1. At 2 copies the card is a duplicate and is left out. If both marks name one slot, it is
    // listed at most once.
    if (marked && player.GetUserCityShadowcardCount(city, ShadowCardId(city, slot)) == 1)
      slots.push_back(slot);
  }
  return slots;
}

void ShowShadowCards(const Node& panel, const LevelSetting& setting, const std::vector<int>& won, bool held) {
  PlayerProfile& player = *PlayerProfile::Instance;
  const int city = CurrentCityId();

  // Not the parameter `held`, which concerns the gems and goes to ShowRewardEffect below.
  panel.Set("held", player.GetLevelShadowCardUnlocked(city));
  panel.SetActive(true);
  for (int slot = 0; slot < core::GameConst::SHADOW_CARD_PER_LEVEL; ++slot) {
    const Node card = panel.Find(fmt::format("Card{}", slot));
    const int copies = player.GetUserCityShadowcardCount(city, ShadowCardId(city, slot));
    const bool isNew = std::ranges::find(won, slot) != won.end();
    const auto& pictures = copies > 0 ? setting.city.ShadowCardsUnlocked : setting.city.ShadowCardsLocked;
    card.Find("CardImage").SetPicture(pictures.at(slot));
    card.Find("Title").SetText(copies > 0 ? setting.ShadowCardItems.names.at(slot) : "???");
    card.Find("Deck").SetActive(copies > 1);
    card.Find("Counter").SetActive(copies > 1);
    card.Find("Counter/Text").SetText(std::to_string(copies));
    card.Find("NewLabel").SetActive(isNew);
    if (!isNew) continue;
    core::SoundManager::Instance->PlayShadowCard();
    core::Menu::Current()->ShowRewardEffect(card.CanvasPosition(), setting.city.shadowCardReward.at(slot),
                                            held);
  }
  // This also saves the marks that TakeNewShadowCards cleared.
  PlayerProfile::SaveUserToMemory();
}

// Nothing is saved here, so the caller has to save the credited gems and the cleared marks
// together.
std::vector<int> HoldNewShadowCards(const LevelSetting& setting) {
  const std::vector<int> won = TakeNewShadowCards();
  for (const int slot : won) core::Menu::Current()->CreditGemHeld(setting.city.shadowCardReward.at(slot));
  return won;
}

}  // namespace bingo::round
