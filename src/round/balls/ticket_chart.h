// The board of all 75 numbers, with the called ones marked.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace bingo::round {

class TicketChart : public Component {
 public:
  void SetBg(const std::string& bg);
  void Reset();
  // Opens it when it is closed and closes it when it is open.
  void Enter();

  bool isOpen = false;

 protected:
  void Awake() override;

 private:
  void OnNumberCalled(int suite, int number);

  std::vector<int> called;
};

}  // namespace bingo::round
