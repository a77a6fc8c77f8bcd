#include "shell/components.h"

#include "shell/counters/reward_effect.h"
#include "shell/counters/text_handler.h"
#include "shell/menu/free_spin_button.h"
#include "shell/menu/instant_game_popup.h"
#include "shell/menu/menu_canvas.h"
#include "shell/screen/banner_adjustment.h"
#include "shell/screen/canvas_scaler.h"
#include "shell/startup/info_pop_up.h"
#include "shell/startup/splash_canvas.h"

namespace bingo::shell {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<SplashCanvas>("SplashCanvas");
  registry.Add<InfoPopUp>("InfoPopUp");
  // After the tuning and the tutorial, which it reads as it wakes, and before the screens that call it.
  registry.Add<MenuCanvas>("MenuCanvas", 10);
  registry.Add<TextHandler>("TextHandler");
  registry.Add<RewardEffect>("RewardEffect");
  registry.Add<FreeSpinButton>("FreeSpinButton");
  registry.Add<InstantGamePopup>("InstantGamePopup");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<BannerAdjustment>("BannerAdjustment");
}

}  // namespace bingo::shell
