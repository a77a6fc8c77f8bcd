// A weighted choice among ids.
#pragma once

#include <vector>

namespace bingo::economy::Vorn {

class VornChoice {
 public:
  void Clear() { *this = {}; }
  // An id without weight is left out.
  void Add(int id, int value);
  // -1 for a roll outside [0, ValueTotal).
  int Choice(int roll) const;

  std::vector<int> IDs;
  std::vector<int> Values;
  int ValueTotal = 0;
};

}  // namespace bingo::economy::Vorn
