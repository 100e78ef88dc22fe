// Finding units by what a user writes on the command line: the whole name or a symbol in
// the name's final parentheses, exact first, then ignoring case, then in plain form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/core/unit_table.h"

namespace mezura {

// The symbols in the final parentheses of a name: "Tonelada (t, ton)" gives t and ton;
// a name that does not end in parentheses has none.
std::vector<std::string> UnitSymbolsOf(std::string_view name);

// The text as it is typed without special keys: case folded, superscript and subscript
// digits as plain digits (m² as m2, H₂O as h2o), µ as u, the degree sign dropped, the
// middle dot as a point.
std::string PlainForm(std::string_view text);

// A unit that a written name or symbol means, and how closely: 0 exactly as written,
// 1 ignoring case, 2 in plain form.
struct UnitMatch {
  const UnitRecord* unit;
  int rule;
};

// Every unit whose name or symbol is `written` under one of the three rules, each with the
// closest rule that finds it, in table order.
std::vector<UnitMatch> MatchUnits(const UnitTable& table, std::string_view written);

// A typed name or symbol read as the dialog reads it: the one unit it means, or why none.
struct TypedUnit {
  const UnitRecord* unit = nullptr;
  std::string problem;  // for the user; empty when a unit was found or nothing was typed
};

// The unit that `typed` names most closely (MatchUnits' rules), among the units of
// `category` when one is given (0: all). Two units named equally closely are ambiguous.
TypedUnit FindTypedUnit(const UnitTable& table, std::string_view typed, char category = 0);

}  // namespace mezura
