/*
 * Turns what a user types into units of the table. MatchUnits compares the typed text with each
 * unit's name and parenthesised symbols under three successively looser forms, and records the
 * tightest form that fits. FindTypedUnit narrows those matches by category and then by closeness,
 * and returns a unit only when one is left; otherwise it builds a message for the user. Nothing is
 * kept between calls, and the results point at records the table owns, so they last only until it
 * is cleared.
 */
#include "converter/core/unit_lookup.h"

#include <algorithm>
#include <iterator>

#include "base/language.h"
#include "converter/core/categories.h"
#include "converter/core/utf8_text.h"

namespace mezura {
namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The plain text of one special character, or null when the character stays as it is.
const char* PlainCharacter(std::string_view c) {
  // An empty `to` drops the character, which differs from the null result that keeps it.
  struct Mapping {
    const char* from;
    const char* to;
  };
  static constexpr Mapping kMappings[] = {
      {"⁰", "0"}, {"¹", "1"}, {"²", "2"}, {"³", "3"}, {"⁴", "4"}, {"⁵", "5"}, {"⁶", "6"},
      {"⁷", "7"}, {"⁸", "8"}, {"⁹", "9"}, {"⁻", "-"}, {"₀", "0"}, {"₁", "1"}, {"₂", "2"},
      {"₃", "3"}, {"₄", "4"}, {"₅", "5"}, {"₆", "6"}, {"₇", "7"}, {"₈", "8"}, {"₉", "9"},
      {"µ", "u"}, {"μ", "u"}, {"°", ""},  {"·", "."},
  };
  for (const Mapping& mapping : kMappings) {
    if (c == mapping.from) return mapping.to;
  }
  return nullptr;
}

using Comparable = std::string (*)(std::string_view);

std::string AsWritten(std::string_view text) {
  return std::string(text);
}

// True when the unit's name or one of its symbols equals `wanted` once it passes `form`.
bool Matches(const UnitRecord& unit, const std::string& wanted, Comparable form) {
  // `wanted` must already have passed through the same `form`; only the unit's side is converted
  // here.
  if (form(unit.name) == wanted) return true;
  for (const std::string& symbol : UnitSymbolsOf(unit.name)) {
    if (form(symbol) == wanted) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> UnitSymbolsOf(std::string_view name) {
  name = Trimmed(name);
  if (name.empty() || name.back() != ')') return {};
  // The parenthesis that opens the final group, past any pairs nested in it: "hp(E)".
  size_t open = std::string_view::npos;
  int depth = 0;
  // The test decrements first, so the scan starts just before the closing parenthesis. In "Horse
  // (hp(E))" the inner pair takes depth to 1 and back to 0, and the next "(" opens the group,
  // giving "hp(E)".
  for (size_t i = name.size() - 1; i-- > 0;) {
    if (name[i] == ')') {
      ++depth;
    } else if (name[i] == '(') {
      if (depth == 0) {
        open = i;
        break;
      }
      --depth;
    }
  }
  if (open == std::string_view::npos) return {};
  std::string_view inside = name.substr(open + 1, name.size() - open - 2);
  std::vector<std::string> symbols;
  while (!inside.empty()) {
    const size_t comma = inside.find(',');
    const std::string_view symbol = Trimmed(inside.substr(0, comma));
    // Empty pieces are dropped, so "(t,,ton)" still gives t and ton.
    if (!symbol.empty()) symbols.emplace_back(symbol);
    if (comma == std::string_view::npos) break;
    inside.remove_prefix(comma + 1);
  }
  return symbols;
}

std::string PlainForm(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size();) {
    const std::string_view c = text.substr(at, CharacterLength(text, at));
    const char* mapped = PlainCharacter(c);
    plain.append(mapped != nullptr ? std::string_view(mapped) : c);
    at += c.size();
  }
  return FoldCase(plain);
}

std::vector<UnitMatch> MatchUnits(const UnitTable& table, std::string_view written) {
  // The position here is the number stored in UnitMatch::rule, so the order must stay from
  // strictest to loosest.
  static constexpr Comparable kRules[] = {AsWritten, FoldCase, PlainForm};
  std::vector<UnitMatch> found;
  if (Trimmed(written).empty()) return found;
  std::string wanted[std::size(kRules)];
  for (size_t rule = 0; rule < std::size(kRules); ++rule) wanted[rule] = kRules[rule](written);
  for (size_t i = 0; i < table.size(); ++i) {
    for (size_t rule = 0; rule < std::size(kRules); ++rule) {
      if (Matches(table[i], wanted[rule], kRules[rule])) {
        found.push_back(UnitMatch{&table[i], static_cast<int>(rule)});
        // Stopping at the first rule that fits gives a unit one entry at most, with its lowest
        // number.
        break;
      }
    }
  }
  return found;
}

TypedUnit FindTypedUnit(const UnitTable& table, std::string_view typed, char category) {
  const std::string quoted = "\"" + std::string(typed) + "\"";
  std::vector<UnitMatch> found = MatchUnits(table, typed);
  // Category goes first, so that a closer match in another category cannot push out a looser one
  // in the wanted category.
  std::erase_if(found,
                [&](const UnitMatch& m) { return category != 0 && m.unit->category != category; });
  if (!found.empty()) {
    const int closest =
        std::min_element(found.begin(), found.end(), [](const UnitMatch& a, const UnitMatch& b) {
          return a.rule < b.rule;
        })->rule;
    // With units "(T)" and "(t)", typing "t" finds them by rules 1 and 0; only the second stays,
    // so case settles it.
    std::erase_if(found, [&](const UnitMatch& m) { return m.rule != closest; });
    if (found.size() == 1) return {found.front().unit, {}};
    std::string names;
    for (size_t i = 0; i < found.size(); ++i) {
      // Three names read "A, B ou C".
      if (i > 0) names += i + 1 == found.size() ? " ou " : ", ";
      names += found[i].unit->name;
    }
    return {nullptr,
            quoted + numora::Tr(" pode ser ") + names + numora::Tr(": escolha uma na lista.")};
  }
  // Blank input is no error: both the unit and the problem stay empty.
  if (Trimmed(typed).empty()) return {};
  const std::string start = FoldCase(typed);
  for (size_t i = 0; i < table.size(); ++i) {
    if (category != 0 && table[i].category != category) continue;
    // A mere beginning is never accepted as a unit, even when a single name starts that way; it
    // only changes the message.
    if (FoldCase(table[i].name).starts_with(start)) {
      return {nullptr,
              quoted + numora::Tr(" é só o começo de um nome: escolha a unidade na lista.")};
    }
  }
  const char* categoryName = CategoryNameOf(category);
  if (categoryName == nullptr)
    return {nullptr, numora::Filled(numora::Tr("Nenhuma unidade se chama %1."), {quoted})};
  return {nullptr,
          numora::Filled(numora::Tr("Nenhuma unidade de %1 se chama %2."), {categoryName, quoted})};
}

}  // namespace mezura
