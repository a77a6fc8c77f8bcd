// The golden scratcher: buy a card, uncover prizes, and claim them before a bomb takes them all.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace bingo::economy {

class ScratcherItem;

class ScratcherManager : public Component {
 public:
  // Buys a card, or claims the one in play.
  void ButtonClicked(bool populate);
  void ClaimWinningsAndClose();

  // --- For the fields ---
  void Uncover(ScratcherItem& field);
  void OnExplosionFinished();

  // No card is in play.
  bool GameOver = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  // A phone may end a suspended game without a word: the winnings on show are claimed as the button would.
  void OnApplicationPause(bool paused) override;

 private:
  void BuyCard(bool populate);
  void Claim();
  void LoseCard(ScratcherItem& bomb);
  void DealCard();
  void UpdateDisplay();
  void RestButton();

  std::vector<int> SmallWinAmounts{25, 50};
  std::vector<int> BigWinAmounts{75, 100};
  std::vector<int> JackpotWins{150, 200};
  int CurrentWinnings = 0;
  int ScratchesCount = 0;
  std::vector<Ref<ScratcherItem>> ScratchedItems;

  Node panel;
  Node button;
  Node YouWonImage;
  Node YouLostImage;
  std::vector<Node> slots;
};

}  // namespace bingo::economy
