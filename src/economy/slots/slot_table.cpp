/*
 * Reads the slot table from JSON and looks symbols up by type. Values read with GetIfPresent keep
 * the defaults of the struct when their key is absent. RowCount is not read at all, so a table
 * from here has three rows.
 */
#include "economy/slots/slot_table.h"

#include <algorithm>

#include "core/data/built_in_table.h"

namespace bingo::economy::Vorn {

using core::JsonView;

Symbol Symbol::Read(const JsonView& json) {
  // A symbol without a type counts as Normal.
  return {json["prfab"].Text(), json["type"].Or(SymbolType::Normal),
          json["frequency"].As<std::vector<int>>()};
}

Line Line::Read(const JsonView& json) {
  return {json["Slots"].As<std::vector<int>>(), json["color"].Colour()};
}

const SlotTable& SlotTable::BuiltIn() { return core::BuiltInTable<SlotTable>("data/slots"); }

SlotTable SlotTable::Read(const JsonView& json) {
  SlotTable table;
  json.Get("Symbols", table.Symbols);
  json.Get("Lines", table.Lines);
  json.Get("BetTable", table.BetTable);
  // Refused here because RealBet indexes the table, and even bet 0 would throw on an empty one.
  if (table.BetTable.empty()) json["BetTable"].Fail("expected at least one bet");
  json.GetIfPresent("LineMin", table.LineMin);
  json.GetIfPresent("Gold", table.Gold);
  json.GetIfPresent("rngType", table.rngType);
  json.GetIfPresent("SymbolSize", table.SymbolSize);
  json.GetIfPresent("MarginSize", table.MarginSize);
  json.GetIfPresent("BoundSpeed", table.BoundSpeed);
  json.GetIfPresent("Acceleration", table.Acceleration);
  json.GetIfPresent("SpeedMax", table.SpeedMax);
  json.GetIfPresent("MinimumRotateDistance", table.MinimumRotateDistance);
  json.GetIfPresent("MinimumRotateDistancePredict", table.MinimumRotateDistancePredict);
  return table;
}

int SlotTable::GetSymbolIdxByType(SymbolType type) const {
  const Symbol* symbol = GetSymbolByType(type);
  // The pointer leads into Symbols, so its distance from the first element is the index.
  return symbol ? static_cast<int>(symbol - Symbols.data()) : -1;
}

const Symbol* SlotTable::GetSymbolByType(SymbolType type) const {
  const auto found = std::find_if(Symbols.begin(), Symbols.end(),
                                  [type](const Symbol& symbol) { return symbol.type == type; });
  // Points into the vector, so it holds only until Symbols is changed.
  return found == Symbols.end() ? nullptr : &*found;
}

}  // namespace bingo::economy::Vorn
