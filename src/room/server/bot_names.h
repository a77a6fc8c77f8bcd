// Names for the simulated players, unique until the next reset. They are roster keys and never shown.
#pragma once

#include <set>
#include <string>

namespace bingo::room {

class BotNames {
 public:
  std::string getUniqeName();
  void reset() { *this = {}; }

 private:
  std::set<std::string> nameTaken;
  int addOn = 1;
};

}  // namespace bingo::room
