/*
 * Creates a numbered marker for each pay line, scatters them over two columns and switches their
 * colours between lit and grey.
 */
#include "economy/slots/marker.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/random.h"

namespace bingo::economy::Vorn {
namespace {

// The first half goes left, the rest right, with odd positions shifted by 26. Of 20 markers,
// position 0 lands at (-1000, -110), and position 13 at (1000, -44), since its row is 13 - 10 - 5
// = -2.
Vec2 PlaceOf(int position, int count) {
  const bool left = position < count / 2;
  const int x = (left ? -1000 : 974) + 26 * (position % 2);
  const int row = position - (left ? 0 : count / 2) - count / 4;
  return {static_cast<float>(x), static_cast<float>(22 * row)};
}

}  // namespace

std::vector<Marker> Marker::MakeAll(const Node& parent, const std::vector<Line>& lines) {
  const int count = static_cast<int>(lines.size());
  std::vector<Marker> markers;
  for (int i = 0; i < count; ++i) {
    const Node go = parent.Instantiate("economy/slots/Marker");
    go.SetName(fmt::format("Marker {:02}", i));
    go.Find("Text").SetText(std::to_string(i + 1));
    markers.push_back({go, lines[i].color});
  }
  // Only this copy is shuffled, and it refers to the same nodes, so the returned list stays in
  // line order while the places are random.
  std::vector<Marker> order = markers;
  std::shuffle(order.begin(), order.end(), std::minstd_rand(Random::NewSeed()));
  for (int k = 0; k < count; ++k) order[k].go.SetAnchoredPosition(PlaceOf(k, count));
  return markers;
}

void Marker::SetLit(bool lit) const {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f};
  go.SetColor(lit ? color : kGrey);
  go.Find("Text").SetColor(lit ? kWhite : kGrey);
}

}  // namespace bingo::economy::Vorn
