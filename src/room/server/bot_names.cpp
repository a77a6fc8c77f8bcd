/*
 * Picks a random name and, if it is taken, adds a number that grows with each clash.
 */
#include "room/server/bot_names.h"

#include <iterator>

#include "platform/engine/random.h"

namespace bingo::room {

std::string BotNames::getUniqeName() {
  static constexpr const char* names[] = {"banjo", "cleo", "dot",   "fizz", "gus",   "hattie", "jojo",
                                          "kit",   "lulu", "moxie", "pip",  "tango", "ziggy"};
  std::string name = names[Random::Range(0, static_cast<int>(std::size(names)))];
  // A first clash on "cleo" gives "cleo11a"; the counter is shared by all names, so no suffix
  // returns before a reset.
  if (nameTaken.contains(name)) name += std::to_string(10 + addOn++) + "a";
  nameTaken.insert(name);
  return name;
}

}  // namespace bingo::room
