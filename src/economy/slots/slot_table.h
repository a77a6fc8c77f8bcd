// What a slot machine is made of: its symbols, pay lines, bets and motion, from data/slots.
#pragma once

#include <string>
#include <vector>

#include "economy/slots/slot_dice.h"
#include "platform/engine/geometry.h"

namespace bingo::core {
class JsonView;
}

namespace bingo::economy::Vorn {

enum class SymbolType { Normal, Wild, Wild2X, Wild3X, Scatter, Bonus, WildFC };

// A symbol's value is its index in the table.
struct Symbol {
  std::string prfab;  // its picture, which is also its key in the pool
  SymbolType type = SymbolType::Normal;
  std::vector<int> frequency;  // its weight on each reel

  static Symbol Read(const core::JsonView& json);
};

struct Line {
  std::vector<int> Slots;  // the row on each reel
  Color color;

  static Line Read(const core::JsonView& json);
};

// Lengths are canvas units.
struct SlotTable {
  std::vector<Symbol> Symbols;
  std::vector<Vorn::Line> Lines;
  int LineMin = 1;
  std::vector<float> BetTable;
  // The engine's own balance; it has nothing to do with the player's coins.
  float Gold = 2000;
  RNGType rngType = RNGType::EngineRandom;

  int RowCount = 3;
  int SymbolSize = 160;
  int MarginSize = 25;
  float BoundSpeed = 30;
  float Acceleration = 3000;
  float SpeedMax = 2000;
  // How far a reel still runs once told to stop; further after two scatter or bonus symbols.
  float MinimumRotateDistance = 640;
  float MinimumRotateDistancePredict = 4000;

  static const SlotTable& BuiltIn();
  static SlotTable Read(const core::JsonView& json);

  const Symbol& GetSymbol(int index) const { return Symbols.at(index); }
  // The first of that type; -1 or null when there is none.
  int GetSymbolIdxByType(SymbolType type) const;
  const Symbol* GetSymbolByType(SymbolType type) const;
  const Vorn::Line& GetLine(int index) const { return Lines.at(index); }

  float SymbolSizePlusMargin() const { return static_cast<float>(SymbolSize + MarginSize); }
  float DampingHeight() const { return 0.4f * static_cast<float>(SymbolSize); }
};

}  // namespace bingo::economy::Vorn
