// The headless mode: listing, converting and checking, in process and as the program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "converter/core/headless.h"
#include "tests/support/case_name.h"

namespace mezura {
namespace {

// Tests the converter without its window, in two ways. Headless calls RunHeadless in process with
// string streams, so output and errors come back apart; Program starts the built executable
// through a shell and gets both in one text. Either way a test reads an Outcome, whose status is 0
// for success, 1 for a check that found problems or a start without the calculator, and 2 for a
// request that cannot be met. The wording differs between the two routes, "is" in process against
// "equivale a" from the program in Portuguese, so expected texts cannot be moved from one to the
// other.
const std::string kShippedData = MEZURA_SHIPPED_DATA;
const std::string kFixtures = MEZURA_FIXTURES;

// The status is the exit code, or -1 when Program saw no ordinary exit. Program leaves err empty
// because its error text is already in out.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The data argument is the default file; a --data option among args takes precedence over it,
// which is how the fixture files are reached below.
Outcome Headless(const std::vector<std::string>& args, const std::string& data = kShippedData) {
  std::ostringstream out, err;
  const int status = RunHeadless(args, data, out, err);
  return {status, out.str(), err.str()};
}

TEST(HeadlessConvert, PrintsTheExplanationAndTheResultLines) {
  const Outcome run = Headless({"--convert", "1", "mi", "km"});
  EXPECT_EQ(run.status, 0);
  // A mile is 1609.344 m, so the factor to kilometres is 1.609344, shown with six significant
  // digits as 1.60934. The last line is the way back, 1 / 1.609344 = 0.621371.
  EXPECT_EQ(run.out,
            "Multiplique Milha (mi) por 1.60934 para converter para Quilômetro (km).\n"
            "1 Milha (mi) is 1.60934 Quilômetro (km).\n"
            "1 Quilômetro (km) is 0.621371 Milha (mi).\n");
  EXPECT_EQ(run.err, "");
}

TEST(HeadlessConvert, TemperaturesAndWeights) {
  // Both scales meet at -40: -40 × 9/5 + 32 = -72 + 32 = -40. The target is given as a bare F, so
  // the degree sign may be left out.
  EXPECT_EQ(Headless({"--convert", "-40", "°C", "F"}).out,
            "9/5 × °C + 32 = °F\n-40 °C = -40 °F\n-40 °F = -40 °C\n");
  // H2O typed with a plain digit finds the unit written with a subscript. Density against a
  // substance has sentences of its own, with three decimals.
  EXPECT_EQ(Headless({"--convert", "1", "kg/L", "H2O"}).out,
            "weight de água (H₂O) is 1.000 Quilograma/Litro (kg/L).\n"
            "1 Litro de água (H₂O) is 1.000 Quilograma.\n"
            "1 Quilograma de água (H₂O) is 1.000 Litro.\n");
}

// One row of the lookup table: what the user types on each side, and the full name that the source
// must resolve to.
struct LookupCase {
  const char* rowName;
  const char* from;
  const char* to;
  const char* fromName;  // the source unit the explanation must name
};

class HeadlessLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(HeadlessLookup, FindsTheUnitUsersMean) {
  const Outcome run = Headless({"--convert", "1", GetParam().from, GetParam().to});
  ASSERT_EQ(run.status, 0) << run.err;
  // Position 0 means the explanation opens with the source unit. The " por" after the name rules
  // out a longer name that merely begins the same way.
  EXPECT_EQ(run.out.find(std::string("Multiplique ") + GetParam().fromName + " por"), 0u)
      << run.out;
}

// Exact case wins, so "Mm" is the megametre, while "mw" in the failure table is refused as
// ambiguous. The other unit settles a symbol shared between categories: "pt" toward "L" is the
// pint. CaseName() supplies the test name suffixes, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Symbols, HeadlessLookup,
    testing::Values(LookupCase{"WholeNameAnyCase", "QUILÔMETRO (KM)", "m", "Quilômetro (km)"},
                    LookupCase{"SuperscriptAsPlainDigit", "m2", "ha", "Metro quadrado (m²)"},
                    LookupCase{"SuperscriptAsWritten", "m³", "L", "Metro cúbico (m³)"},
                    LookupCase{"MicroAsU", "um", "m", "Micrômetro (µm)"},
                    LookupCase{"ExactCaseWins", "Mm", "km", "Megametro (Mm)"},
                    LookupCase{"CalorieIsThermochemical", "cal", "J", "Caloria (cal)"},
                    LookupCase{"KilocalorieIsThermochemical", "kcal", "J", "Quilocaloria (kcal)"},
                    LookupCase{"BtuIsInternationalTable", "btu", "J",
                               "Unidade térmica britânica (BTU, Btu)"},
                    LookupCase{"HpIsMechanical", "hp", "W", "Horsepower (hp)"},
                    LookupCase{"CvIsMetric", "cv", "W", "Cavalo-vapor (cv)"},
                    LookupCase{"GalIsUs", "gal", "L", "Galão (gal)"},
                    LookupCase{"AcreIsInternational", "acre", "m2", "Acre (acre, ac)"},
                    LookupCase{"TonIsTheTonne", "ton", "kg", "Tonelada (t, ton)"},
                    LookupCase{"CategoryPicksAmongSameSymbols", "pt", "L", "Pinta dos EUA (pt)"},
                    LookupCase{"ArchaicByName", "Légua de sesmaria", "km", "Légua de sesmaria"}),
    numora::test::CaseName());

// The message is a part of the expected error text, not the whole of it, so wording around it may
// change without touching the row.
struct FailureCase {
  const char* rowName;
  std::vector<std::string> args;
  const char* message;
};

class HeadlessFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(HeadlessFailure, SaysWhyAndExitsWithTwo) {
  const Outcome run = Headless(GetParam().args);
  EXPECT_EQ(run.status, 2);
  // Nothing goes to the output on failure, so a caller that reads the output alone cannot take an
  // error for a result.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The long value is "1." and 37 zeros, 39 characters, one over the limit of 38; it is refused for
// its length although it equals 1. The value 9.99E99 is itself refused, so that limit is
// exclusive. Celsius ends at -273.15, which puts -500 below absolute zero.
INSTANTIATE_TEST_SUITE_P(
    Errors, HeadlessFailure,
    testing::Values(
        FailureCase{
            "UnknownUnit", {"--convert", "1", "furlongs", "m"}, "unknown unit \"furlongs\""},
        FailureCase{"AmbiguousUnit", {"--convert", "1", "mw", "W"}, "\"mw\" is ambiguous"},
        FailureCase{
            "DifferentCategories", {"--convert", "1", "m", "kg"}, "are not units of one category"},
        FailureCase{"TwoWeightsOfSubstances",
                    {"--convert", "1", "H2O", "weight de gelo"},
                    "\"weight de água (H₂O)\" and \"weight de gelo\" do not convert"},
        FailureCase{"UnreadableValue", {"--convert", "1 2", "m", "ft"}, "cannot read the value"},
        FailureCase{
            "ValueAtTheLimit", {"--convert", "9.99E99", "m", "ft"}, "cannot read the value"},
        FailureCase{"ValueLongerThanTheField",
                    {"--convert", "1." + std::string(37, '0'), "m", "ft"},
                    "longer than the 38 characters"},
        FailureCase{"BelowAbsoluteZero",
                    {"--convert", "-500", "°C", "°F"},
                    "-500 °C: Abaixo do zero absoluto"},
        FailureCase{"MissingArguments", {"--convert", "1", "m"}, "--convert needs VALUE FROM TO"},
        FailureCase{"UnknownArgument", {"--list", "--fast"}, "unknown argument \"--fast\""},
        FailureCase{"TwoModes", {"--list", "--check"}, "give one of"},
        FailureCase{"NotACategoryLetter", {"--list", "Y"}, "not a category letter"},
        FailureCase{"MissingDataFile",
                    {"--list", "--data", "/nonexistent/mezura.dat"},
                    "cannot read the data file"}),
    numora::test::CaseName());

TEST(HeadlessHelp, HelpAndVersionGoToTheOutput) {
  const Outcome help = Headless({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.find("usage: mezura"), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome version = Headless({"--version"});
  EXPECT_EQ(version.status, 0);
  // The literals join at compile time, so MEZURA_VERSION must be defined as a quoted string.
  EXPECT_EQ(version.out, "mezura " MEZURA_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

TEST(HeadlessConvert, UnitsWithoutANamedCategoryDoNotConvert) {
  // The same unit stands on both sides, so the refusal cannot come from two different categories;
  // it comes from the missing category name.
  const Outcome run = Headless({"--convert", "1", "Coisa sem categoria", "Coisa sem categoria",
                                "--data", kFixtures + "/line_rules.dat"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("has no named category"), std::string::npos);
}

TEST(HeadlessList, OneUnitALineWithTheFullFactor) {
  // A lower-case letter selects the category as well. Each line holds the letter, the name, the
  // factor and one more number, with tabs between them.
  const Outcome run = Headless({"--list", "z", "--data", kFixtures + "/line_rules.dat"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Z\tSegundo (s)\t1\t6\nZ\tMinuto (min)\t60\t0\n");
  const Outcome all = Headless({"--list", "--data", kFixtures + "/line_rules.dat"});
  // One line break per unit makes ten units, the count that --check reports for the same file. The
  // factor stays in full as 1609.344, where a conversion would round it to six digits.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 10);
  EXPECT_NE(all.out.find("L\tMilha (mi)\t1609.344\t6\n"), std::string::npos);
}

TEST(HeadlessCheck, NamesTheRejectedLines) {
  const std::string data = kFixtures + "/line_rules.dat";
  const Outcome run = Headless({"--check", "--data", data});
  // Problems in the data give 1, which keeps them apart from the 2 of a wrong command. Each report
  // starts with the file and the line number, and rejected lines are left out of the count of
  // units.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find(data + ":9: no unit name"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(data + ":10: unknown category letter: Y\tLetra desconhecida\t1\t6"),
            std::string::npos);
  EXPECT_NE(run.out.find(data + ":16: factor is not a finite positive number"), std::string::npos);
  EXPECT_NE(run.out.find("10 units in 4 categories, 4 problems"), std::string::npos);
}

TEST(HeadlessCheck, NamesALineWhoseCategoryFieldIsMoreThanItsCode) {
  // A writable array, because mkdtemp replaces the X characters in place with the name it made.
  char folder[] = "/tmp/mezura_check_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string data = std::string(folder) + "/units.dat";
  { std::ofstream(data) << "L\tMetro (m)\t1\t6\nLTiny thing (tt)\t0.001\t4\n"; }
  // The stream that wrote the file was a temporary, closed at the end of its statement, so the
  // text is on disk before the check reads it.
  const Outcome run = Headless({"--check", "--data", data});
  // The file goes first, since rmdir removes only an empty folder.
  unlink(data.c_str());
  rmdir(folder);
  EXPECT_EQ(run.status, 1);
  // The second line lacks the tab after L, so its first field is "LTiny thing (tt)". It must be
  // reported rather than read as category L, which leaves one unit and one problem.
  EXPECT_NE(run.out.find(data + ":2: category field goes on after its letter"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("1 units in 1 categories, 1 problem"), std::string::npos) << run.out;
}

TEST(HeadlessCheck, NamesUnitsThatCannotWorkAsMeant) {
  const Outcome run = Headless({"--check", "--data", kFixtures + "/check_names.dat"});
  EXPECT_EQ(run.status, 1);
  // The whole output is compared, so the order of the findings counts too. Names are matched
  // without regard to case, which makes "metro (M)" a repeat of "Metro (m)". The word "weight"
  // marks a density unit only at the start of a name, hence the report for "Pennyweight".
  EXPECT_EQ(run.out,
            "duplicate name: \"metro (M)\"\n"
            "symbol \"m\" names both \"Metro (m)\" and \"Pé (ft, m)\"\n"
            "\"Pennyweight (dwt)\" contains \"weight\" but is no density weight unit (a name "
            "starting with it)\n"
            "\"Réaumur\" names no temperature scale\n"
            "6 units in 4 categories, 4 problems\n");
}

// The program itself: the headless modes need no display, and without the calculator's
// window id it ends at once, saying why.
Outcome Program(const std::string& args, const std::string& environment = "") {
  // The shell splits args at blanks, and environment must be NAME=value settings, which env
  // applies after removing the display variables. The final redirection puts errors into the
  // output, so error texts are looked for in out.
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              environment + " " + std::string(MEZURA_EXECUTABLE) + " " + args +
                              " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 512> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  // The pipe is read to its end before pclose waits for the command. Anything but an ordinary exit
  // becomes -1, which no exit code can equal.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ""};
}

TEST(MezuraProgram, ConvertsWithoutADisplay) {
  if (std::string(MEZURA_EXECUTABLE).empty()) GTEST_SKIP() << "built without the program";
  ::setenv("NUMORA_LANGUAGE", "1", 1);  // Português, as the calculator hands it on
  // The child inherits the language set in this process, because env strips only the display
  // variables.
  const Outcome run = Program("--convert 1 mi km");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Multiplique Milha (mi) por 1.60934 para converter para Quilômetro (km).\n"
            "1 Milha (mi) equivale a 1.60934 Quilômetro (km).\n"
            "1 Quilômetro (km) equivale a 0.621371 Milha (mi).\n");
  // A density of a substance reads as one sentence in each language, the substance named by
  // the unit catalogue and the word for its density by the program's own.
  const Outcome portuguese = Program("--convert 1 kg/L H2O");
  EXPECT_EQ(portuguese.status, 0);
  EXPECT_EQ(portuguese.out,
            "Densidade de água (H₂O) é 1.000 Quilograma/Litro (kg/L).\n"
            "1 Litro de água (H₂O) pesa 1.000 Quilograma.\n"
            "1 Quilograma de água (H₂O) ocupa 1.000 Litro.\n");
  ::setenv("NUMORA_LANGUAGE", "2", 1);  // English
  // Each run is a new process and takes the language in force at its start. The variable is
  // cleared right after, so the later runs do not inherit English.
  const Outcome english = Program("--convert 1 kg/L H2O");
  ::unsetenv("NUMORA_LANGUAGE");
  EXPECT_EQ(english.status, 0);
  EXPECT_EQ(english.out,
            "Density of water (H₂O) is 1.000 Kilogram/Liter (kg/L).\n"
            "1 Liter of water (H₂O) weighs 1.000 Kilogram.\n"
            "1 Kilogram of water (H₂O) fills 1.000 Liter.\n");
  EXPECT_EQ(Program("--convert 1 m kg").status, 2);
}

TEST(MezuraProgram, AnswersHelpVersionAndUnknownOptionsWithoutADisplay) {
  if (std::string(MEZURA_EXECUTABLE).empty()) GTEST_SKIP() << "built without the program";
  const Outcome help = Program("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.find("usage: mezura"), 0u) << help.out;
  EXPECT_EQ(Program("--version").out, "mezura " MEZURA_VERSION "\n");
  for (const char* option : {"--bogus", "-x"}) {
    const Outcome run = Program(option);
    // A wrong option prints the usage as --help does, but with status 2. The usage may follow
    // other text here, so its position is not fixed.
    EXPECT_EQ(run.status, 2) << option;
    EXPECT_NE(run.out.find("usage: mezura"), std::string::npos) << option << ": " << run.out;
  }
}

TEST(MezuraProgram, EndsAtOnceWithoutTheCalculatorsWindow) {
  if (std::string(MEZURA_EXECUTABLE).empty()) GTEST_SKIP() << "built without the program";
  // A runtime folder of its own, where no calculator listens.
  char folder[] = "/tmp/mezura_runtime_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string where =
      "Mezura opens from the calculator's Opções menu; mezura --help shows the conversions it "
      "does without it\n";
  // The first three rows hold nothing usable as a window id and get the plain hint, while 12345
  // reads as an id and is named in the answer. Note that "-5" ends with 1 here, unlike "-x", which
  // is an unknown option and ends with 2.
  const struct {
    const char* args;
    std::string said;
  } runs[] = {
      {"", "mezura: " + where},
      {"abc", "mezura: " + where},
      {"-5", "mezura: " + where},
      {"12345", "mezura: 12345 is no window of a running calculator. " + where},
  };
  for (const auto& run : runs) {
    // Pointing the runtime folder at the new, empty one keeps a calculator already running on the
    // machine from affecting the outcome.
    const Outcome outcome = Program(run.args, std::string("XDG_RUNTIME_DIR=") + folder);
    EXPECT_EQ(outcome.status, 1) << run.args;
    EXPECT_EQ(outcome.out, run.said) << run.args;
  }
  rmdir(folder);
}

}  // namespace
}  // namespace mezura
