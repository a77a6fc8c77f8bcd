/*
 * Lays the weights end to end and finds the id whose stretch a roll falls in.
 */
#include "economy/slots/vorn_choice.h"

namespace bingo::economy::Vorn {

void VornChoice::Add(int id, int value) {
  if (value == 0) return;
  IDs.push_back(id);
  Values.push_back(value);
  ValueTotal += value;
}

int VornChoice::Choice(int roll) const {
  if (roll < 0) return -1;
  for (std::size_t i = 0; i < IDs.size(); ++i) {
    if (roll < Values[i]) return IDs[i];
    // With weights 2 and 3, roll 4 becomes 2 and picks the second id.
    roll -= Values[i];
  }
  return -1;
}

}  // namespace bingo::economy::Vorn
