/*
 * Turns an item's name into its text, taken from the machine's registers, the modes, the display
 * or the tape, and splits the comma-separated list of such names. RunHeadless calls PrintItem once
 * before the keys, only to refuse unknown names, and WriteItems calls it again after them for the
 * values. An unknown name returns false and leaves value unchanged.
 */
#include "headless/print_items.h"

#include <sstream>

#include "base/c_locale.h"

namespace numora {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string RealText(Real v) {
  char text[64];
  FormatC(text, sizeof text, "%.18Lg", v);
  return text;
}

std::string DisplayLine(const DisplayModel& display) {
  std::string line = display.Text();
  if (display.ExponentVisible()) {
    char exponent[16];
    display.ExponentText(exponent, sizeof exponent);
    // Leading blanks are skipped so that one space stands between the number and its exponent.
    const char* drawn = exponent;
    while (*drawn == ' ') ++drawn;
    line += ' ';
    line += drawn;
  }
  return line;
}

}  // namespace

bool PrintItem(const std::string& name, const Engine& e, const DisplayModel& display,
               const Tape& tape, std::string& value) {
  const MachineState& m = e.machine;
  struct RealItem {
    const char* name;
    const Real* value;
  };
  const RealItem reals[] = {{"x", &m.x},         {"y", &m.y},     {"z", &m.z},    {"t", &m.t},
                            {"lastx", &m.lastX}, {"n", &m.finN},  {"i", &m.finI}, {"pv", &m.finPV},
                            {"pmt", &m.finPMT},  {"fv", &m.finFV}};
  for (const RealItem& item : reals) {
    if (name == item.name) {
      value = RealText(*item.value);
      return true;
    }
  }
  if (name == "display") {
    value = DisplayLine(display);
    return true;
  }
  if (name == "tape") {  // the paper tape's lines of the keys run
    value = tape.Text();
    // The last character goes because WriteItems ends each item with its own newline; pop_back on
    // an empty string would be undefined.
    if (!value.empty()) value.pop_back();
    return true;
  }
  if (name == "pc") {
    value = std::to_string(m.pc);
    return true;
  }
  if (name == "fix") {
    value = std::to_string(e.state.modes.fixDigits);
    return true;
  }
  const struct {
    const char* name;
    bool on;
  } modes[] = {{"begin", e.state.modes.beginMode != 0},
               {"dmy", e.state.modes.dateMode == 0},
               {"c", e.state.modes.cFlag != 0}};
  for (const auto& mode : modes) {
    if (name == mode.name) {
      value.assign(1, mode.on ? '1' : '0');
      return true;
    }
  }
  // r0..r9 and r.0..r.9
  if (name.size() == 2 && name[0] == 'r' && IsDigit(name[1])) {
    value = RealText(m.reg[name[1] - '0']);
    return true;
  }
  if (name.size() == 3 && name[0] == 'r' && name[1] == '.' && IsDigit(name[2])) {
    // The point registers follow r0 to r9 in the same array: r.3 is reg[13].
    value = RealText(m.reg[10 + name[2] - '0']);
    return true;
  }
  // nj0..nj20
  if (name.size() >= 3 && name.size() <= 4 && name.compare(0, 2, "nj") == 0 && IsDigit(name[2]) &&
      (name.size() == 3 || IsDigit(name[3]))) {
    const int group = std::stoi(name.substr(2));
    // A two-digit group may not start with 0, so nj7 is known and nj07 is not; nj21 is past the
    // last group.
    if (group > 20 || (name.size() == 4 && name[2] == '0')) return false;
    value = std::to_string(m.nj[group]);
    return true;
  }
  return false;
}

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream stream(list);
  while (std::getline(stream, item, ',')) items.push_back(item);
  return items;
}

}  // namespace numora
