// One reel: a strip of symbols that speeds up, runs, scrolls its result in and settles with a bounce.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace bingo::economy::Vorn {

class SlotGame;

// Slot 0 is the bottom row; one more slot waits above the window.
class UISGReel : public Component {
 public:
  void SetSymbolRandom();
  void SetSymbol(int slot, int value);
  void SymbolScaleReset();
  void SymbolShiftDown(int value);
  int GetRandom() const;

  void Spin();
  // The symbols to end on, from the bottom up.
  void ApplyResult(std::vector<int> values);
  void Stop() { InStop = true; }
  bool Completed() const { return !InStop && !InSpin; }

  // The travel still due after the order to stop.
  float MinimumRotateDistance = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Run(float dt);
  void ScrollResultIn(float dt);
  void Settle();
  void ShowFullColumn();
  Node Mount(const std::string& prfab, Vec2 position) const;
  Vec2 SymbolPos(int slot) const;

  Ref<SlotGame> game;
  std::vector<Node> Symbols;
  // The picture of a wild that covers the whole column.
  Node SymbolFC;
  bool bWildFCExist = false;
  std::vector<int> FinalValues;

  bool InSpin = false;
  bool InStop = false;
  bool InDamping = false;
  float y = 0;
  float Speed = 0;
  int StopOffset = -2;
  int SpinCount = 0;
};

}  // namespace bingo::economy::Vorn
