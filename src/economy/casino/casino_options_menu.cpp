/*
 * Writes the name and price on the three game buttons once, at start. The slot machine's price
 * comes from the config, the other two share a constant.
 */
#include "economy/casino/casino_options_menu.h"

#include "core/common/game_const.h"
#include "core/config/game_config.h"
#include "economy/casino/casino_generic_button.h"

namespace bingo::economy {

void CasinoOptionsMenu::Start() {
  const auto label = [this](const char* path, const char* name, int price) {
    const Node button = Find(path);
    button.GetComponent<CasinoGenericButton>()->SetName(name);
    button.Find("Price").SetText(std::to_string(price));
  };
  label("SlotButton", "Slot\nMachine", core::GameConfig::Instance->SlotSpinPrice);
  label("WheelButton", "Fortune\nWheel", core::GameConst::CASINO_SLOT_COST);
  // ScratcherManager charges this same constant for a card, so label and charge agree.
  label("ScratcherButton", "Golden\nScratcher", core::GameConst::CASINO_SLOT_COST);
}

}  // namespace bingo::economy
