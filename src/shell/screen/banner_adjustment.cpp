/*
 * Compares the banner's visibility with a remembered flag on each update and lays out the menu,
 * the map's scroll view and the blank space only when the two differ.
 */
#include "shell/screen/banner_adjustment.h"

#include "economy/ads/ad_manager.h"
#include "platform/engine/engine.h"
#include "shell/screen/canvas_scaler.h"

namespace bingo::shell {

void BannerAdjustment::Update() {
  if (show == economy::AdManager::BannerShowing()) return;
  // The two are known to differ here, so flipping the flag stores the new state.
  show = !show;
  AdjustMainCanvas();
  Log::Info("Key pressed my");
}

void BannerAdjustment::AdjustMainCanvas() const {
  const float banner = economy::AdManager::BannerHeight();
  Log::Info("Banner Height1 {}", banner);
  Log::Info("Banner Height2 {}", node().Size().y);
  Log::Info("Banner Height3 {}", Screen::Size().y);
  Log::Info("Banner Height4 {}", Screen::SafeHeight());
  Log::Info("Banner Height5 {}", banner);
  node().SetOffsets({0, banner + 8}, {});
  if (const Node viewPortMap = Scene::Root().TryFind("MapCanvas/ScrollView"))
    viewPortMap.SetOffsets({0, 100}, {});
  const Node blankAdSpace = Find("BlankAdSpace");
  // This stays 100 taller than the menu's offset: a banner of 50 gives an offset of 58 and a
  // height of 158.
  blankAdSpace.SetSize({blankAdSpace.Size().x, banner + 108});
  // The bottom bar has risen with the menu, and the arrow follows the bar.
  if (const auto scaler = Scene::Find<CanvasScaler>()) scaler->ScaleMapArrows(0);
}

}  // namespace bingo::shell
