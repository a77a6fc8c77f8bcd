/*
 * Ties component names to their classes and fixes the order in which they wake. The optional
 * number ranks them: the higher one wakes sooner, and those without a number come after Player and
 * before PregameSelect. Renaming a string here breaks whatever names the component by it.
 */
#include "round/components.h"

#include "round/balls/ball.h"
#include "round/balls/ball_holder.h"
#include "round/balls/ticket_chart.h"
#include "round/card/ticket.h"
#include "round/card/ticket_number.h"
#include "round/flow/game_controller.h"
#include "round/gameover/game_end_collect_item.h"
#include "round/gameover/game_end_rewards.h"
#include "round/gameover/game_over_controller.h"
#include "round/powerups/guitar_flower_effect.h"
#include "round/powerups/powerup_inventory.h"
#include "round/powerups/powerup_inventory_item.h"
#include "round/powerups/powerup_menu_item.h"
#include "round/powerups/powerup_system.h"
#include "round/pregame/pop_up_charm.h"
#include "round/pregame/pregame_select.h"
#include "round/pregame/tips.h"
#include "round/pregame/waiting_room.h"
#include "round/scene/game_message.h"
#include "round/scene/level_setup.h"
#include "round/seat/player.h"
#include "round/seat/player_ticket_controller.h"

namespace bingo::round {

void RegisterComponents(ComponentRegistry& registry) {
  // The skin, the controller and the seat are ready before the screens that use them wake.
  registry.Add<LevelSetup>("LevelSetup", 3);
  // Wakes ahead of Player and BallHolder, though its Awake already looks both up. It may keep
  // references to them there, but must not count on anything their own Awake sets.
  registry.Add<GameController>("GameController", 2);
  registry.Add<Player>("Player", 1);
  registry.Add<PlayerTicketController>("PlayerTicketController");
  registry.Add<Ticket>("Ticket");
  registry.Add<TicketNumber>("TicketNumber");
  registry.Add<BallHolder>("BallHolder");
  registry.Add<Ball>("Ball");
  registry.Add<TicketChart>("TicketChart");
  registry.Add<GameMessage>("GameMessage");

  // Last to wake: it announces the stored choice at once, and the others must be listening.
  registry.Add<PregameSelect>("PregameSelect", -1);
  registry.Add<WaitingRoom>("WaitingRoom");
  registry.Add<PopUpCharm>("PopUpCharm");
  registry.Add<Tips>("Tips");

  // The controller finds this one by type and calls it without a null check, so a scene that plays
  // rounds has to contain it.
  registry.Add<PowerupSystem>("PowerupSystem");
  registry.Add<PowerupMenuItem>("PowerupMenuItem");
  registry.Add<GuitarFlowerEffect>("GuitarFlowerEffect");
  registry.Add<PowerupInventory>("PowerupInventory");
  registry.Add<PowerupInventoryItem>("PowerupInventoryItem");

  registry.Add<GameEndRewards>("GameEndRewards");
  // SettleRound also looks this up by type, but accepts that none is found.
  registry.Add<GameOverController>("GameOverController");
  registry.Add<GameEndCollectItem>("GameEndCollectItem");
}

}  // namespace bingo::round
