/*
 * Loads the tutorial's lines from the built-in table and fills the starting coins and gems into
 * two of the welcome lines. The step enums are indexes into these lists, so Read checks the
 * lengths against the last step.
 */
#include "progression/tutorial/dialogues.h"

#include <fmt/core.h>

#include "core/config/game_config.h"
#include "core/data/built_in_table.h"

namespace bingo::progression {

WelcomeLine WelcomeLine::Read(const core::JsonView& json) {
  return {json["text"].Text(), json["pose"].Text(), json["lesson"].Or<std::string>({})};
}

const Dialogues& Dialogues::BuiltIn() { return core::BuiltInTable<Dialogues>("data/dialogues"); }

Dialogues Dialogues::Read(const core::JsonView& json) {
  Dialogues read;
  json.Get("welcome", read.welcomeDialogues);
  json.Get("preGame", read.preGameDialgues);
  json.Get("postGame", read.postGameDialogues);
  // The city step is index 6, so seven welcome lines are the minimum; six fail because 6 <= 6.
  if (std::ssize(read.welcomeDialogues) <= kCityLine) json["welcome"].Fail("too few lines");
  if (std::ssize(read.postGameDialogues) <= kEndScreenLine) json["postGame"].Fail("too few lines");
  return read;
}

std::string Dialogues::WelcomeText(int line) const {
  const std::string& text = welcomeDialogues.at(line).text;
  // The template comes from data, so fmt parses it at run time. Lines other than these two are
  // returned as written, braces included.
  if (line == kCoinsLine) return fmt::format(fmt::runtime(text), core::GameConfig::Instance->InitialCoins);
  if (line == kGemsLine) return fmt::format(fmt::runtime(text), core::GameConfig::Instance->InitialGems);
  return text;
}

}  // namespace bingo::progression
