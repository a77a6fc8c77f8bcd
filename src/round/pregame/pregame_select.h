// The pre-game screen "TicketBuy": the player chooses tickets and a charm, and pays for them.
#pragma once

#include "core/common/powerup_type.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "progression/tutorial/tutorial_screens.h"

namespace bingo::round {

class GameController;
class WaitingRoom;

class PregameSelect : public Component, public progression::PregameTutorial {
 public:
  static inline Event<int> TicketRequestEvent;      // the number of tickets
  static inline Event<int> TicketLevelSelectEvent;  // 1 (Bronze) to 4 (Platinum)
  static inline Event<core::PassivePowerupType> PassivePowerupSelectEvent;

  // The room is ready: shows the ticket page, or in an instant game buys the stored choice.
  void Open();
  // Buys the present choice, once. When it cannot be paid the store opens, with the pages behind it.
  void BuyTicket();
  void ShowUserCount(int tickets, int players);

  // --- For the charm popup; the argument is a charm's toggle ---
  void EquipPowerUp(const Node& passivePw);
  void UnequipPowerUp(const Node& obj);

  // --- The tutorial's overlays ---
  void EnableDisableAllPreGameTutorial(bool flag) override;
  void ShowTicketShopTutorial(bool flag) override;
  void ChangeDialogue(int counter, std::string_view dialogue) override;
  void ShowCardLevelTutorial();
  void ShowPassivePowerUpTutorial();
  void SelectTutorialTicket();
  void ShowCharacterAfterTutorial();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Away until the room is ready; Bought is final.
  enum class Page { Away, Tickets, Charms, Bought };

  // The ticket page and the way between the pages.
  void LoadChoice();
  void InitializeUI();
  void SelectTicket(int count);
  void BuyTicketLevel(int level);
  void ShowChoice();
  void RefreshTicketPrice();
  void ShowTicketPage();
  void SwitchShop(bool isBackButton);

  // The purchase.
  void InstantGame();
  bool CheckFunds(int amount);
  // The instant game's own and the charm's.
  int GemsDue() const;
  void RecordPassive();
  void SaveUserChoice();

  // The charm page.
  void BindCharms();
  void SetPreviousPassivePowerup();
  void BuyPassivePowerup(const Node& passivePw);
  void ShowLockToast(int index);
  void ChoosePassive(core::PassivePowerupType type);
  void DropPassive();
  bool HasPassive() const { return passivePowerup != core::PassivePowerupType::NONE; }

  Ref<GameController> controller;
  Ref<WaitingRoom> waitingRoom;
  Node ticketShop;
  Node passivePage;
  Node playObject;
  Node backObject;

  Page page_ = Page::Away;
  bool firstTimeOpeningPowerups = true;
  int ticketBasePrice = 0;
  int cardBought = 1;
  int cardLevel = 1;
  core::PassivePowerupType passivePowerup = core::PassivePowerupType::NONE;
  // The instant game's own, owed by the first purchase of the scene that its tap led to.
  int instantGems_ = 0;
};

}  // namespace bingo::round
