// What the mascot says in the tutorial, from data/dialogues.
#pragma once

#include <string>
#include <vector>

#include "core/data/json_view.h"

namespace bingo::progression {

struct WelcomeLine {
  std::string text;
  std::string pose;
  // Names the illustration beside the line; empty for none.
  std::string lesson;

  static WelcomeLine Read(const core::JsonView& json);
};

struct Dialogues {
  // The lines at which something happens.
  enum WelcomeStep { kCoinsLine = 1, kGemsLine = 3, kCityLine = 6 };
  enum PostGameStep { kTotalLine = 2, kLevelBarLine = 4, kEndScreenLine = 7 };

  std::vector<WelcomeLine> welcomeDialogues;
  std::vector<std::string> preGameDialgues;
  std::vector<std::string> postGameDialogues;

  static const Dialogues& BuiltIn();
  static Dialogues Read(const core::JsonView& json);

  // With the welcome gift's amounts filled in.
  std::string WelcomeText(int line) const;
};

}  // namespace bingo::progression
