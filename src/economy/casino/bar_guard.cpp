#include "economy/casino/bar_guard.h"

#include "core/menu/menu.h"
#include "core/popups/shield.h"

namespace bingo::economy {

void BarGuard::Hold() {
  const auto menu = core::Menu::Current();
  if (!menu || cover_) return;
  cover_ = menu->Root().Instantiate("economy/casino/BarGuard");
  menu->isPopup = true;
}

void BarGuard::Release() {
  if (!cover_) return;
  // A popup may have opened meanwhile, so the menu's flag is worked out afresh.
  core::ArrangeShield(cover_.Parent());
  cover_.Destroy();
  cover_ = {};
}

}  // namespace bingo::economy
