/*
 * Runs one scratch field, from the tap to the prize or bomb it shows. The field does not choose
 * its own outcome: it passes itself to the ScratcherManager, which calls back into ShowPrize or
 * Explode.
 */
#include "economy/casino/scratcher_item.h"

#include "core/sound/sound_manager.h"
#include "economy/casino/scratcher_manager.h"

namespace bingo::economy {

using core::SoundManager;

void ScratcherItem::Awake() {
  ScratchManager = node().GetComponentInParent<ScratcherManager>();
  OnClick(node(), [this] { RevealPrize(); });
  OnCue(node(), "Bang", [] { SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/bombSFX"); });
  OnCue(node(), "Exploded", [this] { ScratchManager->OnExplosionFinished(); });
}

void ScratcherItem::RevealPrize() {
  // InProgress is not reset here, since DealCard puts new fields in place of used ones.
  if (InProgress || ScratchManager->GameOver) return;
  InProgress = true;
  node().SetInteractable(false);
  SoundManager::Instance->PlayOneShotClipAt("Sounds/Effects/scratchSFX");
  // The prize or bomb is set by the time this returns, so it must come before the scratch
  // animation is triggered.
  ScratchManager->Uncover(*this);
  node().Trigger("Scratch");
}

void ScratcherItem::ShowPrize(std::string_view picture, int amount) {
  Find("PrizeImage").SetPicture(picture);
  Find("PrizeText").SetText(std::to_string(amount));
  Find("TapToScratch").SetActive(false);
}

void ScratcherItem::Explode() {
  Find("BombText").SetActive(true);
  ShowBomb("explode");
}

void ScratcherItem::ShowBomb(const char* flag) {
  for (const char* part : {"PrizeImage", "TapToScratch", "PrizeText"}) Find(part).SetActive(false);
  Find("Bomb").SetActive(true);
  node().Parent().SetAsLastSibling();
  node().SetFlag(flag, true);
}

}  // namespace bingo::economy
