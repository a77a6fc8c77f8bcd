// The numbered markers of a slot machine's pay lines.
#pragma once

#include <vector>

#include "economy/slots/slot_table.h"
#include "platform/engine/node.h"

namespace bingo::economy::Vorn {

struct Marker {
  Node go;
  Color color;

  // One a line, in two shuffled columns far to either side of the parent.
  static std::vector<Marker> MakeAll(const Node& parent, const std::vector<Line>& lines);
  void SetLit(bool lit) const;
};

}  // namespace bingo::economy::Vorn
