// Finding units by the names and symbols users type.
#include <gtest/gtest.h>

#include <sstream>

#include "converter/core/unit_lookup.h"

namespace mezura {
namespace {

// Follows a typed text to the unit it means. Symbols come from the parentheses that end a unit's
// name, and a plain form reduces special characters to what a keyboard offers. MatchUnits gives
// each matching unit the number of its closest rule: 0 as written, 1 when case differs, 2 by plain
// form. FindTypedUnit then settles on one unit or returns a message for the user.
TEST(UnitSymbolsOf, ReadsTheFinalParentheses) {
  EXPECT_EQ(UnitSymbolsOf("Tonelada (t, ton)"), (std::vector<std::string>{"t", "ton"}));
  // The last parenthesis is paired with its own opening one, so inner pairs stay in the symbol.
  EXPECT_EQ(UnitSymbolsOf("Horsepower elétrico (hp(E))"), std::vector<std::string>{"hp(E)"});
  EXPECT_EQ(UnitSymbolsOf("Libra por pé segundo (lb/(ft·s))"),
            std::vector<std::string>{"lb/(ft·s)"});
  EXPECT_EQ(UnitSymbolsOf("Braça"), std::vector<std::string>{});
  EXPECT_EQ(UnitSymbolsOf("Metro (m) comprido"), std::vector<std::string>{});
  EXPECT_EQ(UnitSymbolsOf("Sem abertura)"), std::vector<std::string>{});
}

TEST(PlainForm, WritesSpecialCharactersAsTyped) {
  EXPECT_EQ(PlainForm("m²"), "m2");
  EXPECT_EQ(PlainForm("cm³"), "cm3");
  EXPECT_EQ(PlainForm("mmH₂O"), "mmh2o");
  EXPECT_EQ(PlainForm("µm"), "um");
  EXPECT_EQ(PlainForm("°C"), "c");
  EXPECT_EQ(PlainForm("Pa·s"), "pa.s");
  // Accented letters change case but keep their accent.
  EXPECT_EQ(PlainForm("QUILÔMETRO"), "quilômetro");
}

class MatchUnitsTest : public testing::Test {
 protected:
  // The units are chosen to collide: mm and Mm differ by case alone, and °C in plain form equals
  // the symbol c.
  void SetUp() override {
    std::istringstream in(
        "L\tMetro (m)\t1\t6\n"
        "L\tMilímetro (mm)\t0.001\t6\n"
        "L\tMegametro (Mm)\t1e6\t6\n"
        "A\tMetro quadrado (m²)\t1\t6\n"
        "M\tTonelada (t, ton)\t1000\t6\n"
        "T\tGraus Celsius (°C)\t1\t6\n"
        "S\tVelocidade da luz no vácuo (c)\t299792458\t6\n");
    LoadUnitsFrom(in, UnitFilter{}, table_);
  }

  std::vector<std::pair<std::string, int>> Found(std::string_view written) const {
    std::vector<std::pair<std::string, int>> found;
    for (const UnitMatch& match : MatchUnits(table_, written)) {
      found.emplace_back(match.unit->name, match.rule);
    }
    return found;
  }

  UnitTable table_;
};

// Matches come in table order, not by rule: for "C", Celsius with rule 2 stands before the speed
// of light with rule 1. The local alias hides the method Found, hence this->.
TEST_F(MatchUnitsTest, EachUnitWithItsClosestRule) {
  using Found = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(this->Found("mm"), (Found{{"Milímetro (mm)", 0}, {"Megametro (Mm)", 1}}));
  EXPECT_EQ(this->Found("MM"), (Found{{"Milímetro (mm)", 1}, {"Megametro (Mm)", 1}}));
  EXPECT_EQ(this->Found("ton"), (Found{{"Tonelada (t, ton)", 0}}));
  EXPECT_EQ(this->Found("metro (m)"), (Found{{"Metro (m)", 1}}));
  EXPECT_EQ(this->Found("m2"), (Found{{"Metro quadrado (m²)", 2}}));
  EXPECT_EQ(this->Found("C"),
            (Found{{"Graus Celsius (°C)", 2}, {"Velocidade da luz no vácuo (c)", 1}}));
  EXPECT_EQ(this->Found("furlong"), Found{});
  EXPECT_EQ(this->Found(" "), Found{});
}

// The dialog's reading of a typed name: the one unit meant, or why there is none.
TEST_F(MatchUnitsTest, FindTypedUnitChoosesTheClosestOrSaysWhy) {
  struct Case {
    const char* typed;
    char category;
    const char* unit;  // the unit found, or "" for none
    const char* problem;
  };
  // Category 0 searches them all. "mm" takes rule 0 over Megametro's rule 1, while "MM" ties at
  // rule 1 and is refused. With 'T', "c" means Celsius although the speed of light matches more
  // closely. "ton" exists, but not among the lengths, so the message names the category.
  const Case cases[] = {
      {"mm", 0, "Milímetro (mm)", ""},
      {"metro (M)", 'L', "Metro (m)", ""},
      {"c", 'T', "Graus Celsius (°C)", ""},
      {"MM", 0, "", "\"MM\" pode ser Milímetro (mm) ou Megametro (Mm): escolha uma na lista."},
      {"mil", 0, "", "\"mil\" é só o começo de um nome: escolha a unidade na lista."},
      {"furlong", 0, "", "Nenhuma unidade se chama \"furlong\"."},
      {"ton", 'L', "", "Nenhuma unidade de Comprimento se chama \"ton\"."},
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    const TypedUnit found = FindTypedUnit(table_, c.typed, c.category);
    EXPECT_EQ(found.unit ? found.unit->name : "", c.unit) << c.typed;
    EXPECT_EQ(found.problem, c.problem) << c.typed;
  }
}

}  // namespace
}  // namespace mezura
