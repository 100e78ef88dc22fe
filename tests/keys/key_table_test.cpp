// The key table: what each key's three slots (no prefix, after f, after g) mean. Their recorded
// forms are what programs, state files and listings keep, so each is held here as the listing
// writes it: the key codes, then the names that --keys reads.
#include "keys/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "engine/key_names.h"
#include "engine/program_listing.h"
#include "tests/test_support.h"

namespace numora {
namespace {

struct RecordedForms {
  const char* name;
  // The first step of the listing after the key is pressed in program mode without a prefix,
  // after f and after g; empty when nothing is recorded (the key acts on the program, or waits
  // for more keys).
  const char* plain;
  const char* f;
  const char* g;
};

constexpr RecordedForms kRecordedForms[] = {
    {"/", "10 /", "10 /", "10 /"},
    {"n", "11 n", "42 11 f n", "43 11 g n"},
    {"i", "12 i", "42 12 f i", "43 12 g i"},
    {"PV", "13 PV", "42 13 f PV", "43 13 g PV"},
    {"PMT", "14 PMT", "42 14 f PMT", "43 14 g PMT"},
    {"FV", "15 FV", "42 15 f FV", "43 15 g FV"},
    {"CHS", "16 CHS", "16 CHS", "43 16 g CHS"},
    {"7", "7 7", "42 7 f 7", "43 7 g 7"},
    {"8", "8 8", "42 8 f 8", "43 8 g 8"},
    {"9", "9 9", "42 9 f 9", "43 9 g 9"},
    {"*", "20 *", "20 *", "20 *"},
    {"y^x", "21 y^x", "42 21 f y^x", "43 21 g y^x"},
    {"1/x", "22 1/x", "42 22 f 1/x", "43 22 g 1/x"},
    {"%T", "23 %T", "42 23 f %T", "43 23 g %T"},
    {"D%", "24 D%", "42 24 f D%", "43 24 g D%"},
    {"%", "25 %", "42 25 f %", "43 25 g %"},
    {"EEX", "26 EEX", "26 EEX", "43 26 g EEX"},
    {"4", "4 4", "42 4 f 4", "43 4 g 4"},
    {"5", "5 5", "42 5 f 5", "43 5 g 5"},
    {"6", "6 6", "42 6 f 6", "43 6 g 6"},
    {"-", "30 -", "30 -", "30 -"},
    {"R/S", "31 R/S", "", "43 31 g R/S"},
    {"SST", "", "42 32 f SST", ""},
    {"RDN", "33 RDN", "", ""},
    {"x<>y", "34 x<>y", "42 34 f x<>y", "43 34 g x<>y"},
    {"CLx", "35 CLx", "", "43 35 g CLx"},
    {"ENTER", "36 ENTER", "", "43 36 g ENTER"},
    {"1", "1 1", "42 1 f 1", "43 1 g 1"},
    {"2", "2 2", "42 2 f 2", "43 2 g 2"},
    {"3", "3 3", "42 3 f 3", "43 3 g 3"},
    {"+", "40 +", "40 +", "40 +"},
    {"Off", "", "", ""},
    {"f", "", "", ""},
    {"g", "", "", ""},
    {"STO", "", "", ""},
    {"RCL", "", "", ""},
    {"0", "0 0", "42 0 f 0", "43 0 g 0"},
    {".", "48 .", "42 48 f .", "43 48 g ."},
    {"S+", "49 S+", "49 S+", "43 49 g S+"},
};

// The first step of the program as its listing line holds it, blanks collapsed, without the
// step number; empty when the program is empty.
std::string FirstStep(const Engine& engine) {
  std::istringstream listing(ProgramListing(engine.machine.prog));
  std::string line;
  std::getline(listing, line);  // the header
  if (!std::getline(listing, line)) return "";
  std::istringstream words(line);
  std::string word, step;
  words >> word;  // the step number
  while (words >> word) step += (step.empty() ? "" : " ") + word;
  return step;
}

std::string Recorded(int code, const char* prefix) {
  test::Calculator c;
  c.Keys("f R/S");
  if (*prefix) c.Keys(prefix);
  c.Press(code);
  return FirstStep(c.engine);
}

TEST(KeyTable, EachKeysSlotsRecordTheFormsThatProgramsKeep) {
  std::set<int> covered;
  for (const RecordedForms& key : kRecordedForms) {
    const int code = KeyNamed(key.name);
    ASSERT_TRUE(InKeyTable(code)) << key.name;
    covered.insert(code);
    EXPECT_EQ(Recorded(code, ""), key.plain) << key.name;
    EXPECT_EQ(Recorded(code, "f"), key.f) << "f " << key.name;
    EXPECT_EQ(Recorded(code, "g"), key.g) << "g " << key.name;
  }
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code) {
    if (KeyName(code) != nullptr) {
      EXPECT_TRUE(covered.count(code)) << KeyName(code);
    }
  }
}

// A code inside the table's range that is no key of the pad does nothing in any slot.
TEST(KeyTable, ACodeWithoutAKeyDoesNothingWithAnyPrefix) {
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code) {
    if (KeyName(code) != nullptr) continue;
    for (const char* prefix : {"", "f", "g"}) {
      EXPECT_EQ(Recorded(code, prefix), "") << code;
      test::Calculator c;
      c.Keys("12.5 ENTER 3");
      if (*prefix) c.Keys(prefix);
      c.Press(code);
      c.Keys("+");
      EXPECT_EQ(c.X(), 15.5L) << code << " after " << prefix;
    }
  }
}

}  // namespace
}  // namespace numora
