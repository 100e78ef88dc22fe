// The data-file reader: the line rules, the filter, the table, and hostile files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "converter/core/unit_table.h"
#include "tests/support/case_name.h"

namespace mezura {
namespace {

// Checks the reading of unit data at each level: the fields ParseUnitLine splits, the verdict
// JudgeUnitLine gives on them, the pieces DataLineReader cuts, and the tables LoadUnits and
// LoadUnitsFrom fill. Much of the input is built in the tests as strings and streams;
// line_rules.dat, in the folder the build passes as MEZURA_FIXTURES, serves the tests that load by
// path. A refused line adds no record but can leave a note in a LoadReport, whose line numbers and
// verdicts are compared too.
const std::string kFixtures = MEZURA_FIXTURES;

// One input line and the four fields it must split into. rowName keeps to letters and digits,
// characters GoogleTest accepts in the name of a parameterized test.
struct LineCase {
  const char* rowName;
  std::string line;
  std::string category;
  std::string name;
  Real factor;
  int digits;
};

class UnitLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(UnitLineTest, SplitsTheFields) {
  const LineCase& c = GetParam();
  // Splitting passes no judgement: a five-character category, a zero factor or negative digits
  // come out as read, and refusing them is left to JudgeUnitLine.
  const UnitLine line = ParseUnitLine(c.line);
  EXPECT_EQ(line.category, c.category);
  EXPECT_EQ(line.name, c.name);
  // The comparison is exact, so expected fractions carry the L suffix; 1609.344 as a double would
  // differ from the value read at long double precision.
  EXPECT_EQ(line.factor, c.factor);
  EXPECT_EQ(line.digits, c.digits);
}

const std::string kFiftyFiveLetters(55, 'n');
// Each accented letter takes two bytes in UTF-8, so this is 60 characters in 120 bytes.
const std::string kSixtyAccents = [] {
  std::string s;
  for (int i = 0; i < 60; ++i) s += "é";
  return s;
}();
// 98 bytes are 49 whole characters: the limit on names counts characters, not bytes.
const std::string kFortyNineAccents = kSixtyAccents.substr(0, 98);

// A few rows need tracing. In the name with four quotes the first quote goes, and so does
// everything from the last one on, while the two between stay; a single quote is left alone.
// Digits skip blanks, accept a sign and stop at the first other character, so " +12abc" is 12, and
// a huge number stops at 32767. The NUL row passes its length, 11, because a plain literal would
// end at the zero byte; the fields behind that byte are lost and read as 0.
INSTANTIATE_TEST_SUITE_P(
    LineRules, UnitLineTest,
    testing::Values(
        LineCase{"FourFields", "L\tMetro (m)\t1\t6\n", "L", "Metro (m)", 1, 6},
        LineCase{"LeadingTabsAndRunsOfTabs", "\t\tL\t\t\tMetro\t\t1000\t\t6\n", "L", "Metro", 1000,
                 6},
        LineCase{"QuotedNameLosesItsQuotes", "L\t\"Milha (mi)\"\t1609.344\t6\n", "L", "Milha (mi)",
                 1609.344L, 6},
        LineCase{"TwoQuotesLoseTheLastQuoteOnAndTheFirst", "L\tSay \"x\" and \"y\" here\t1\t2", "L",
                 "Say x\" and \"y", 1, 2},
        LineCase{"SingleQuoteStays", "L\t12\" tube\t1\t2", "L", "12\" tube", 1, 2},
        LineCase{"CategoryKeepsFiveCharacters", "LAxyzw\tVara\t1.1\t4", "LAxyz", "Vara", 1.1L, 4},
        LineCase{"NameCutTo49Characters", "L\t" + kFiftyFiveLetters + "\t1\t2", "L",
                 kFiftyFiveLetters.substr(0, 49), 1, 2},
        LineCase{"CutNeverSplitsACharacter", "L\t" + kSixtyAccents + "\t1\t2", "L",
                 kFortyNineAccents, 1, 2},
        LineCase{"FactorStopsAtTheFirstOddCharacter", "L\tx\t1.5e3xyz\t2", "L", "x", 1500, 2},
        LineCase{"FactorWithoutANumberIsZero", "L\tx\tabc\t2", "L", "x", 0, 2},
        LineCase{"FactorWithBlanksAndSign", "L\tx\t  -2.5\t2", "L", "x", -2.5L, 2},
        LineCase{"DigitsReadAsAtolReads", "L\tx\t1\t +12abc", "L", "x", 1, 12},
        LineCase{"NegativeDigits", "L\tx\t1\t-7\n", "L", "x", 1, -7},
        LineCase{"HugeDigitsStayWithin16Bits", "L\tx\t1\t99999999999999999999", "L", "x", 1, 32767},
        LineCase{"ThreeFieldsGiveZeroDigits", "L\tHora\t5\n", "L", "Hora", 5, 0},
        LineCase{"TwoFieldsGiveFactorZeroAndANameWithoutTheLineEnd", "L\tHora (h)\n", "L",
                 "Hora (h)", 0, 0},
        LineCase{"FieldsAfterTheFourthIgnored", "L\tx\t3\t4\t5\t6", "L", "x", 3, 4},
        LineCase{"TextEndsAtANulByte", std::string("L\tNa\0me\t1\t2", 11), "L", "Na", 0, 0}),
    numora::test::CaseName());

TEST(UnitLine, MarksArchaicByTheSecondCategoryLetter) {
  EXPECT_TRUE(ParseUnitLine("LA\tBraça\t2.2\t6").Archaic());
  EXPECT_FALSE(ParseUnitLine("L\tMetro\t1\t6").Archaic());
  EXPECT_FALSE(ParseUnitLine("LX\tMetro\t1\t6").Archaic());
}

// A category field is the letter, with A after it for an archaic unit (what follows the A has
// no meaning); a letter followed by anything else is a line whose tab is missing, reported
// rather than read as a unit of the letter.
TEST(JudgeUnitLine, RefusesACategoryFieldThatIsMoreThanItsCode) {
  const auto verdict = [](const std::string& text) {
    return JudgeUnitLine(ParseUnitLine(text), text, UnitFilter{}, false);
  };
  // The tab after L is missing, so the category field starts as LTiny, the five characters that
  // are kept. The T where only an A may follow gives the line away.
  EXPECT_EQ(verdict("LTiny thing (tt)\t1\t4\n"), LineVerdict::kCategoryNotACode);
  EXPECT_EQ(verdict("LX\tMetro\t1\t6\n"), LineVerdict::kCategoryNotACode);
  EXPECT_EQ(verdict("LA\tBraça\t2.2\t3\n"), LineVerdict::kTaken);
  // Only the second character is judged; the xyz after the A changes nothing.
  EXPECT_EQ(verdict("LAxyz\tVara\t1.1\t4\n"), LineVerdict::kTaken);
  EXPECT_EQ(verdict("L\tMetro\t1\t6\n"), LineVerdict::kTaken);
}

// Every unit but a temperature is divided by and into: a factor whose inverse overflows (a
// subnormal one) would convert to INF, so it is refused like zero.
TEST(JudgeUnitLine, RefusesFactorsThatCannotDivideBothWays) {
  const auto verdict = [](const std::string& text) {
    return JudgeUnitLine(ParseUnitLine(text), text, UnitFilter{}, false);
  };
  // With an 80-bit long double, whose largest value is about 1.19e4932, the inverse of 8e-4933
  // would be 1.25e4932 and overflow. 1e99999 is already infinite when read. The accepted 1e-4900
  // and 1e4900 are each other's inverse and both in range.
  for (const char* factor : {"0", "-1", "1e-4950", "8e-4933", "inf", "nan", "1e99999"}) {
    EXPECT_EQ(verdict(std::string("L\tx\t") + factor + "\t6"), LineVerdict::kBadFactor) << factor;
  }
  for (const char* factor : {"1e-4900", "1e4900", "1"}) {
    EXPECT_EQ(verdict(std::string("L\tx\t") + factor + "\t6"), LineVerdict::kTaken) << factor;
  }
  // Temperatures are not converted by a factor, so the zero that is refused for L is accepted for
  // T.
  EXPECT_EQ(verdict("T\tGraus Celsius\t0\t6"), LineVerdict::kTaken);
}

// Keeps the table's order, so comparing the result checks the order of loading as well as the
// names.
std::vector<std::string> NamesOf(const UnitTable& table) {
  std::vector<std::string> names;
  for (size_t i = 0; i < table.size(); ++i) names.push_back(table[i].name);
  return names;
}

TEST(LoadUnits, TakesTheLinesThatPassAndSkipsTheRest) {
  UnitTable table;
  LoadReport report;
  // A default UnitFilter also lets archaic units through: Braça and Vara are in this list and drop
  // out in the next test, where L is loaded with the switch off.
  ASSERT_TRUE(LoadUnits(kFixtures + "/line_rules.dat", UnitFilter{}, table, &report));
  EXPECT_EQ(NamesOf(table),
            (std::vector<std::string>{"Metro (m)", "Quilômetro (km)", "Milha (mi)", "Braça", "Vara",
                                      "Coisa sem categoria", "Segundo (s)", "Minuto (min)",
                                      "Graus Celsius (°C)", "Graus Fahrenheit (°F)"}));
  EXPECT_EQ(table[2].factor, 1609.344L);  // the CR LF line
  EXPECT_EQ(table[7].digits, 0);          // three fields
  EXPECT_EQ(table[5].category, 'W');
  // The empty name, the unknown letter, the unit without a factor and the negative factor.
  std::vector<std::pair<int, LineVerdict>> notes;
  for (const LineNote& note : report.notes) notes.emplace_back(note.lineNumber, note.verdict);
  EXPECT_EQ(notes, (std::vector<std::pair<int, LineVerdict>>{{9, LineVerdict::kNoName},
                                                             {10, LineVerdict::kUnknownCategory},
                                                             {13, LineVerdict::kBadFactor},
                                                             {16, LineVerdict::kBadFactor}}));
  // Ten units taken and four lines noted account for 14 of the 16 lines; the other two are passed
  // over without a note.
  EXPECT_EQ(report.linesRead, 16);
}

TEST(LoadUnits, TheFilterAndTheArchaicSwitchDecide) {
  UnitTable table;
  ASSERT_TRUE(LoadUnits(kFixtures + "/line_rules.dat", UnitFilter{"ZT", true}, table));
  EXPECT_EQ(NamesOf(table),
            (std::vector<std::string>{"Segundo (s)", "Minuto (min)", "Graus Celsius (°C)",
                                      "Graus Fahrenheit (°F)"}));
  ASSERT_TRUE(LoadUnits(kFixtures + "/line_rules.dat", UnitFilter{"L", false}, table));
  EXPECT_EQ(NamesOf(table),
            (std::vector<std::string>{"Metro (m)", "Quilômetro (km)", "Milha (mi)"}));
  ASSERT_TRUE(LoadUnits(kFixtures + "/line_rules.dat", UnitFilter{"", true}, table));
  EXPECT_TRUE(table.empty());
}

TEST(LoadUnits, AFilterOfOtherCharactersTakesNoUnknownLetter) {
  // Y is in the filter but is no unit letter, and a filter can only narrow the known letters. In
  // the second line the leading tab is skipped, so the category field starts with the S of "Sem
  // letra", which the filter lacks.
  std::istringstream in("Y\tLetra\t1\t6\n\tSem letra\t1\t6\n");
  UnitTable table;
  LoadUnitsFrom(in, UnitFilter{"Y\t", true}, table);
  EXPECT_TRUE(table.empty());
}

TEST(LoadUnits, AMissingOrUnreadableFileLeavesTheTableEmpty) {
  UnitTable table;
  // Fills the table first, so that finding it empty after each failed load proves the old records
  // were dropped.
  ASSERT_TRUE(LoadUnits(kFixtures + "/line_rules.dat", UnitFilter{}, table));
  EXPECT_FALSE(LoadUnits(kFixtures + "/no_such_file.dat", UnitFilter{}, table));
  EXPECT_TRUE(table.empty());
  // On Linux a folder can be opened for reading and fails only at the first read, so checking the
  // open alone would miss it.
  EXPECT_FALSE(LoadUnits(kFixtures, UnitFilter{}, table));  // a directory
  EXPECT_TRUE(table.empty());
}

TEST(DataLineReader, ReadsLongLinesIn199CharacterPieces) {
  // 198 letters and one accented letter are exactly 199 characters, though 200 bytes, so the cut
  // falls after the accent and "yz" starts the next piece.
  const std::string longLine = std::string(198, 'x') + "é" + "yz";
  std::istringstream in(longLine + "\r\n" + std::string(199, 'w') + "\nlast");
  DataLineReader reader(in);
  std::string piece;
  std::vector<std::tuple<std::string, int, bool>> pieces;
  while (reader.Next(piece)) pieces.emplace_back(piece, reader.LineNumber(), reader.Continuation());
  // LineNumber counts lines of the file, so both pieces of a line share a number and Continuation
  // marks the later one. The CR LF arrives as a single line feed. A line of exactly 199 characters
  // leaves its line feed as a piece of its own, and the last line, which has none, gets none.
  EXPECT_EQ(pieces, (std::vector<std::tuple<std::string, int, bool>>{
                        {std::string(198, 'x') + "é", 1, false},
                        {"yz\n", 1, true},
                        {std::string(199, 'w'), 2, false},
                        {"\n", 2, true},
                        {"last", 3, false}}));
}

TEST(DataLineReader, TheRestOfALongLineIsALineOfItsOwn) {
  // A comment longer than 199 characters goes on as a unit line.
  std::istringstream in("#" + std::string(198, '-') + "L\tEscondido\t1\t6\n");
  // The # and 198 dashes fill the first piece exactly, so the second begins at the L and no longer
  // looks like a comment.
  UnitTable table;
  LoadUnitsFrom(in, UnitFilter{}, table);
  EXPECT_EQ(NamesOf(table), std::vector<std::string>{"Escondido"});
}

std::string UnitLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "L\tUnidade " + std::to_string(i) + "\t1\t6\n";
  return text;
}

// The table has no thousand-slot limit: a longer file loads whole.
TEST(UnitTable, HoldsMoreThanAThousandUnits) {
  std::istringstream in(UnitLines(1500));
  UnitTable table;
  LoadUnitsFrom(in, UnitFilter{}, table);
  ASSERT_EQ(table.size(), 1500u);
  EXPECT_EQ(table[1499].name, "Unidade 1499");
}

TEST(UnitTable, StopsTakingUnitsAtItsCapacity) {
  std::istringstream in(UnitLines(static_cast<int>(UnitTable::kCapacity) + 2));
  UnitTable table;
  LoadReport report;
  LoadUnitsFrom(in, UnitFilter{}, table, &report);
  EXPECT_EQ(table.size(), UnitTable::kCapacity);
  // Each of the two lines beyond the capacity gets its own note; neither ends the load with an
  // error.
  ASSERT_EQ(report.notes.size(), 2u);
  EXPECT_EQ(report.notes[0].verdict, LineVerdict::kTableFull);
}

TEST(UnitTable, AReloadReplacesEveryRecord) {
  UnitTable table;
  std::istringstream first(UnitLines(3));
  LoadUnitsFrom(first, UnitFilter{}, table);
  std::istringstream second("Z\tSegundo (s)\t1\t6\n");
  LoadUnitsFrom(second, UnitFilter{}, table);
  EXPECT_EQ(NamesOf(table), std::vector<std::string>{"Segundo (s)"});
}

// Random bytes, binary zeros, endless lines and numbers beyond every range load what they
// can: whatever is taken is a well-formed unit.
TEST(LoadUnits, AHostileFileLoadsWhatItCan) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(20240601);
  std::string text;
  // Five kinds of line take turns, 80 of each.
  for (int line = 0; line < 400; ++line) {
    switch (line % 5) {
      case 0:
        for (int i = 0; i < 300; ++i) text += static_cast<char>(random() % 256);
        break;
      case 1:
        // 5002 characters come before "Longo": 25 pieces of 199 and 27 tabs. The last piece
        // therefore has "Longo" as its category field, which is more than a code.
        text += "L\t" + std::string(5000, '\t') + "Longo\t1e99999\t99999999999999";
        break;
      case 2:
        // Fields after the fourth are ignored, so the second unit on this line is never seen;
        // 1e4000 is large but finite.
        text += "M\tGrande\t1e4000\t6\tM\tPequeno\t-1e-4000\t6";
        break;
      case 3:
        text += "V\t";
        // 0x80 to 0xBF are UTF-8 continuation bytes, here 3000 of them without a lead byte; the
        // length limits must still hold for such text.
        for (int i = 0; i < 3000; ++i) text += static_cast<char>(0x80 + random() % 64);
        text += "\t2\t3";
        break;
      case 4:
        text += "Z\tBom (b)\t2.5\t4";
        break;
    }
    text += '\n';
  }
  // The process id keeps test runs going on at the same time from sharing a file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mezura_hostile_" + std::to_string(getpid()));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadUnits opens it.
  std::ofstream(path, std::ios::binary) << text;
  UnitTable table;
  ASSERT_TRUE(LoadUnits(path.string(), UnitFilter{}, table));
  std::filesystem::remove(path);
  int good = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    const UnitRecord& unit = table[i];
    EXPECT_TRUE(IsCategoryLetter(unit.category));
    EXPECT_FALSE(unit.name.empty());
    // A UTF-8 character takes at most four bytes.
    EXPECT_LE(unit.name.size(), 4 * kMaxFieldCharacters);
    EXPECT_TRUE(std::isfinite(unit.factor) && unit.factor > 0) << unit.name;
    good += unit.name == "Bom (b)";
  }
  // 400 lines / 5 kinds = 80: no well-formed line is lost to the noise before it.
  EXPECT_EQ(good, 80);
}

}  // namespace
}  // namespace mezura
