/*
 * Shows messages on one shared banner. Showing one switches the node's animator on, and two cues
 * on that node play the sound and end the toast, which hides the banner and frees it for the next
 * message.
 */
#include "core/toast/powerup_toast.h"

#include "core/common/game_stats.h"
#include "core/config/game_config.h"
#include "core/sound/sound_manager.h"

namespace bingo::core {

void PowerupToast::Awake() {
  banner = Find("Image");
  text = Find("Image/Text");
  OnCue(node(), "PlayToastSound", [this] { PlayToastSound(); });
  OnCue(node(), "StopToastAnimation", [this] { StopToastAnimation(); });
}

void PowerupToast::ShowCommonMessageToast(std::string_view str) {
  banner.SetActive(true);
  text.SetText(str);
  node().SetAsLastSibling();
  // `exchange` sets the flag and returns its old value, so the animator is switched on only for
  // the first message of a toast.
  if (std::exchange(bAnimationInProgress, true)) return;
  node().SetAnimatorEnabled(true);
}

void PowerupToast::ShowPowerupToastAnimation(std::string str, int index) {
  if (GameStats::InstantGame) return;
  constexpr std::string_view kTarget = "{0}";
  const auto* city = GameConfig::Instance->GetCityModel(index);
  // Without a city or a mark the text is shown unchanged. With a target of 12, "Win {0} bingos"
  // becomes "Win 12 bingos"; a second mark would stay.
  if (const auto at = str.find(kTarget); city && at != str.npos) {
    str.replace(at, kTarget.size(), std::to_string(city->GetMaxAmountOfTotalBingosToComplete()));
  }
  ShowCommonMessageToast(str);
}

void PowerupToast::PlayToastSound() {
  SoundManager::Instance->PlayOneShotClipAt(node().Get<std::string>("toastSound"));
}

void PowerupToast::StopToastAnimation() {
  bAnimationInProgress = false;
  node().SetAnimatorEnabled(false);
  banner.SetActive(false);
}

}  // namespace bingo::core
