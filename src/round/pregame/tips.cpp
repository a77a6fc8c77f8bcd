/*
 * Fills the panel with one tip drawn at random from a built-in table, and destroys the panel when
 * the wait is over.
 */
#include "round/pregame/tips.h"

#include "core/data/built_in_table.h"
#include "platform/engine/random.h"

namespace bingo::round {
namespace {

struct Tip {
  std::string picture;
  std::string text;

  static Tip Read(const core::JsonView& json) { return {json["picture"].Text(), json["text"].Text()}; }
};

}  // namespace

void Tips::ShowTip() {
  const auto& tips = core::BuiltInTable<std::vector<Tip>>("data/tips");
  // The table needs at least one tip, since at() throws on an empty one.
  const Tip& tip = tips.at(Random::Range(0, static_cast<int>(tips.size())));
  Find("Panel/bg/Picture").SetPicture(tip.picture);
  Find("Panel/bg/Description").SetText(tip.text);
}

void Tips::ClearTip() { node().Destroy(2); }

}  // namespace bingo::round
