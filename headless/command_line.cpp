/*
 * Turns the arguments into decisions in two passes over one table of options, kOptions.
 * ReadCommandLine settles just the start mode, stepping over the options' values without judging
 * them. For the headless mode, ReadHeadlessOptions reads the same arguments again, runs the setter
 * of each row to fill a HeadlessRequest, and then has CheckCombination test the options against
 * one another. The setters report through OptionError, and a false return can leave the request
 * partly filled, so it is not to be used then. The list in --help comes from the same table.
 */
#include "headless/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>

#include "base/c_locale.h"
#include "base/language.h"
#include "headless/key_tokens.h"

namespace numora {
namespace {

// Seconds of --timeout: a positive number, at most a year.
bool ReadSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  // A rest such as the "s" of "5s" leaves ptr short of end and is refused. The two comparisons
  // also turn away nan and inf, which from_chars accepts. The ceiling of 366 days is 31,622,400
  // seconds, about 3.2e16 nanoseconds, so the conversion in SetTimeout stays far inside a 64-bit
  // count.
  return ec == std::errc() && ptr == end && seconds > 0 && seconds <= 366.0 * 24 * 3600;
}

// Both fields are written on each call, so a repeated --keys leaves nothing of the earlier one:
// after "--keys - --keys 2" the flag is false and tokens is "2".
bool SetKeys(OptionValues& values, HeadlessRequest& request, OptionError&) {
  // "-" is read from standard input once all the options are known (the clock among them).
  request.tokensFromInput = values.Value() == "-";
  request.tokens = request.tokensFromInput ? std::string() : values.Value();
  return true;
}

bool SetLoad(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.loadFile = values.Value();
  return true;
}

bool SetLoadProgram(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.programFile = values.Value();
  return true;
}

bool SetListProgram(OptionValues&, HeadlessRequest& request, OptionError&) {
  request.listProgram = true;
  return true;
}

bool SetSave(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.saveFile = values.Value();
  return true;
}

// The flag is kept apart from the text so that CheckCombination can tell an empty list that was
// given from no --print at all.
bool SetPrint(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.printList = values.Value();
  request.havePrint = true;
  return true;
}

bool SetTapeFile(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.tapeFile = values.Value();
  return true;
}

bool SetTimeout(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  double seconds = 0;
  if (!ReadSeconds(values.Value(), seconds)) {
    error = {Filled(TrCommandLine("--timeout needs a number of seconds, not %1"),
                    {ShownToken(values.Value())}),
             false};
    return false;
  }
  // The limit is stored as a point in time counted from the reading of this option, so whatever
  // the run does afterwards uses it up too. The steady clock keeps it unmoved when the system's
  // time is set.
  request.deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(seconds));
  return true;
}

bool SetNoPause(OptionValues&, HeadlessRequest& request, OptionError&) {
  request.noPause = true;
  return true;
}

// The layout name is stored unjudged, and CheckCombination refuses an unknown one later. Just xlsx
// takes a second argument, so in "--schedule csv out" the word "out" is left to be read as the
// next option, and refused.
bool SetSchedule(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  request.haveSchedule = true;
  request.schedule.layout = values.Value();
  if (values.Value() == "xlsx" && !values.TakeExtra(request.schedule.file)) {
    error = {TrCommandLine("--schedule xlsx needs a file name")};
    return false;
  }
  return true;
}

bool SetSac(OptionValues&, HeadlessRequest& request, OptionError&) {
  request.schedule.sac = true;
  return true;
}

// The rate and its periods are kept as typed. haveRate, not the text, marks the option as given,
// so even an empty rate selects the checks of --rate in CheckCombination.
bool SetRate(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.rate.rate = values.Value();
  request.haveRate = true;
  return true;
}

bool SetPer(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.rate.per = values.Value();
  return true;
}

bool SetTo(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.rate.to = values.Value();
  return true;
}

bool SetDaysPerYear(OptionValues& values, HeadlessRequest& request, OptionError&) {
  request.rate.daysPerYear = values.Value();
  return true;
}

// The dates stay text here because their order of day and month can depend on the keys, which are
// pressed after the options are read. The flag is set once the second date is there.
bool SetBusinessDays(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  request.businessDays.from = values.Value();
  if (!values.TakeExtra(request.businessDays.to)) {
    error = {TrCommandLine("--business-days needs two dates")};
    return false;
  }
  request.haveBusinessDays = true;
  return true;
}

// An empty name is refused at once, so this option never sets holidayFile to an empty text.
bool SetHolidays(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  if (values.Value().empty()) {
    error = {TrCommandLine("--holidays needs a file name")};
    return false;
  }
  request.businessDays.holidayFile = values.Value();
  return true;
}

bool SetCents(OptionValues&, HeadlessRequest& request, OptionError&) {
  request.schedule.choices.cents = true;
  return true;
}

// An amount of the command line: a number in C notation, nothing after it.
bool ReadAmount(const std::string& text, Real& value) {
  // A leading space is refused here because C number reading skips it, and an empty text because
  // its end would look like a complete number. The cast keeps isspace defined for bytes above 127.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
  char* end = nullptr;
  value = ReadRealC(text.c_str(), &end);
  // The end must be the text's own, so "12x" fails, and isfinite drops inf, nan and numbers too
  // large to hold. The value is overwritten even when the answer is false.
  return end && *end == '\0' && std::isfinite(value);
}

// A decimal integer with nothing around it: "+3" and " 3" are refused, and so is "3000000000",
// which does not fit in 32 bits. A minus sign is accepted, so the range is the caller's to judge,
// as SetGrace does.
bool ReadCount(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// PERIOD:AMOUNT[,PERIOD:AMOUNT...]
bool ReadExtras(const std::string& text, std::vector<ExtraPayment>& extras) {
  // For "12:1000,24:500" the first comma is at 7, giving "12:1000"; start becomes 8, no comma
  // follows, and the size 14 ends "24:500"; start is then 15 and the loop stops. The test is <= so
  // that a trailing comma, or an empty text, still yields an empty item, which has no colon and is
  // refused.
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    const size_t colon = item.find(':');
    ExtraPayment e;
    if (colon == std::string::npos ||
        !ReadCount(std::string_view(item).substr(0, colon), e.period) ||
        !ReadAmount(item.substr(colon + 1), e.amount))
      return false;
    // Items are added to what the list already holds, so a second --extra extends the first
    // instead of replacing it. The items before a bad one have been added by the time it is
    // refused.
    extras.push_back(e);
    start = comma + 1;
  }
  return true;
}

bool SetExtra(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  if (ReadExtras(values.Value(), request.schedule.choices.extras)) return true;
  error = {Filled(TrCommandLine("--extra needs PERIOD:AMOUNT[,PERIOD:AMOUNT...], not %1"),
                  {ShownToken(values.Value())}),
           false};
  return false;
}

bool SetExtraMode(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  const std::string& mode = values.Value();
  if (mode != "term" && mode != "payment") {
    error = {
        Filled(TrCommandLine("--extra-mode needs term or payment, not %1"), {ShownToken(mode)}),
        false};
    return false;
  }
  request.schedule.choices.extraMode =
      mode == "payment" ? ExtraMode::ReducePayment : ExtraMode::ReduceTerm;
  return true;
}

// PERIODS[:paid|capitalized]
bool SetGrace(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  const std::string& text = values.Value();
  const size_t colon = text.find(':');
  const std::string kind = colon == std::string::npos ? "paid" : text.substr(colon + 1);
  ScheduleParams& p = request.schedule.choices;
  // Without a colon, substr(0, npos) is the whole text and the kind is "paid", so "3" means the
  // same as "3:paid". "3:" gives an empty kind and is refused, while 0 periods are accepted.
  if (!ReadCount(std::string_view(text).substr(0, colon), p.grace) || p.grace < 0 ||
      (kind != "paid" && kind != "capitalized")) {
    error = {Filled(TrCommandLine("--grace needs PERIODS[:paid|capitalized], not %1"),
                    {ShownToken(text)}),
             false};
    return false;
  }
  p.graceKind = kind == "capitalized" ? GraceKind::Capitalized : GraceKind::InterestPaid;
  return true;
}

// The amount of a cost option: 0 or more.
bool ReadCost(OptionValues& values, const char* option, Real& value, OptionError& error) {
  // Shared by the cost options, which pass their own name for the message. ReadAmount writes value
  // before the sign is tested, so a refused negative amount has already been stored.
  if (ReadAmount(values.Value(), value) && value >= 0) return true;
  error = {Filled(TrCommandLine("%1 needs an amount of 0 or more, not %2"),
                  {option, ShownToken(values.Value())}),
           false};
  return false;
}

bool SetFee(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  return ReadCost(values, "--fee", request.schedule.choices.costs.fee, error);
}

bool SetFeeRate(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  // The percentage goes through a local so that feeRate is written just for an accepted amount,
  // and as a fraction: 2.5 is stored as 0.025.
  Real percent = 0;
  if (!ReadCost(values, "--fee-rate", percent, error)) return false;
  request.schedule.choices.costs.feeRate = percent / 100;
  return true;
}

bool SetPerPayment(OptionValues& values, HeadlessRequest& request, OptionError& error) {
  return ReadCost(values, "--per-payment", request.schedule.choices.costs.perPayment, error);
}

// A row holds the name, the placeholder of its value, the kind, the help, the option it needs and
// its setter. A placeholder, not the kind, is what makes both readers take the next argument as a
// value. A Headless row must have a setter, since it is called without a test for null. Rows
// without help stay out of --help, and the order here is the order shown there. The Qt rows exist
// so that ReadCommandLine recognises them and steps over their values.
constexpr OptionRow kOptions[] = {
    {"--help", nullptr, OptionKind::Help, nullptr, nullptr, nullptr},
    {"-h", nullptr, OptionKind::Help, nullptr, nullptr, nullptr},
    {"--version", nullptr, OptionKind::Version, nullptr, nullptr, nullptr},
    {"--", nullptr, OptionKind::EndOfOptions, nullptr, nullptr, nullptr},
    {kStartMinimizedOption, nullptr, OptionKind::Window, nullptr, nullptr, nullptr},
    {"--keys", TrLater("TOKENS"), OptionKind::Headless,
     TrLater("keys to press, such as \"2 ENTER 3 +\" (- reads standard input)"), nullptr, SetKeys},
    {"--load", TrLater("FILE"), OptionKind::Headless, TrLater("open a state file before the keys"),
     nullptr, SetLoad},
    {"--load-program", TrLater("FILE"), OptionKind::Headless,
     TrLater("import a program listing before the keys (after --load)"), nullptr, SetLoadProgram},
    {"--list-program", nullptr, OptionKind::Headless,
     TrLater("print the program as a listing after the keys"), nullptr, SetListProgram},
    {"--save", TrLater("FILE"), OptionKind::Headless, TrLater("save the state after the keys"),
     nullptr, SetSave},
    {"--print", TrLater("LIST"), OptionKind::Headless,
     TrLater("comma-separated items to print (default: display; tape prints\n"
             "the paper tape of the keys)"),
     nullptr, SetPrint},
    {"--tape-file", TrLater("FILE"), OptionKind::Headless,
     TrLater("append the paper tape of the keys to FILE, in the form of the\n"
             "kept tape, after a dated line"),
     nullptr, SetTapeFile},
    {"--timeout", TrLater("SECONDS"), OptionKind::Headless,
     TrLater("stop a running program after that time (exit status 124)"), nullptr, SetTimeout},
    {"--no-pause", nullptr, OptionKind::Headless,
     TrLater("skip the one-second waits of PSE and PREFIX"), nullptr, SetNoPause},
    {"--schedule", TrLater("FORMAT"), OptionKind::Headless,
     TrLater("print the amortization schedule after the keys: text, csv,\n"
             "csv-rfc, csv-br, or xlsx FILE (written to FILE)"),
     nullptr, SetSchedule},
    {"--sac", nullptr, OptionKind::Headless,
     TrLater("the schedule by constant amortization (SAC), END mode only"), "--schedule", SetSac},
    {"--cents", nullptr, OptionKind::Headless,
     TrLater("the schedule in whole cents; the last payment takes what is left"), "--schedule",
     SetCents},
    {"--extra", TrLater("P:AMOUNT[,P:AMOUNT...]"), OptionKind::Headless,
     TrLater("extra payments, each made right after the payment of period P"), "--schedule",
     SetExtra},
    {"--extra-mode", TrLater("MODE"), OptionKind::Headless,
     TrLater("what the extra payments reduce: term (the default: the loan\n"
             "ends sooner) or payment (the term stays, the payment is\n"
             "worked out again)"),
     "--schedule", SetExtraMode},
    {"--grace", TrLater("N[:paid|capitalized]"), OptionKind::Headless,
     TrLater("N first periods without amortization, their interest paid\n"
             "(paid, the default) or added to the balance (capitalized);\n"
             "END mode only"),
     "--schedule", SetGrace},
    {"--fee", TrLater("AMOUNT"), OptionKind::Headless,
     TrLater("costs paid at the start, for the all-in cost (CET)"), "--schedule", SetFee},
    {"--fee-rate", TrLater("PERCENT"), OptionKind::Headless,
     TrLater("costs paid at the start as a percentage of PV (such as IOF)"), "--schedule",
     SetFeeRate},
    {"--per-payment", TrLater("AMOUNT"), OptionKind::Headless,
     TrLater("costs paid with every payment (insurance, fees)"), "--schedule", SetPerPayment},
    {"--rate", TrLater("PERCENT"), OptionKind::Headless,
     TrLater("print the compound equivalent of a rate in percent per --per PERIOD\n"
             "for --to PERIOD, 15 significant digits (--to all: every period);\n"
             "PERIOD: business-day (252 a year), day, month, quarter, half-year\n"
             "or year"),
     nullptr, SetRate},
    {"--per", TrLater("PERIOD"), OptionKind::Headless, TrLater("the period of the rate of --rate"),
     "--rate", SetPer},
    {"--to", TrLater("PERIOD"), OptionKind::Headless, TrLater("the period wanted, or all"),
     "--rate", SetTo},
    {"--days-per-year", TrLater("DAYS"), OptionKind::Headless,
     TrLater("the calendar days of a year for day: 360 (when not given) or 365"), "--rate",
     SetDaysPerYear},
    {"--business-days", TrLater("FROM TO"), OptionKind::Headless,
     TrLater("print the business days from FROM (counted) to TO (not counted):\n"
             "Monday to Friday less the national holidays and those of\n"
             "~/.config/numora/feriados.txt; dates in the calculator's order after\n"
             "the keys (M.DY, D.MY after \"g 4\": 02.01.2027) or ISO (2027-01-02)"),
     nullptr, SetBusinessDays},
    {"--holidays", TrLater("FILE"), OptionKind::Headless,
     TrLater("the extra holidays of the run, instead of those of feriados.txt"), "--business-days",
     SetHolidays},
    {"-platform", "PLATFORM", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-style", "STYLE", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-display", "DISPLAY", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-geometry", "GEOMETRY", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-session", "SESSION", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-name", "NAME", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-title", "TITLE", OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-reverse", nullptr, OptionKind::Qt, nullptr, nullptr, nullptr},
    {"-qwindowgeometry", "GEOMETRY", OptionKind::Qt, nullptr, nullptr, nullptr},
};

// This text is written by hand, unlike the list of --help, so a new option has to be added here as
// well as to the table.
constexpr const char* kUsage = TrLater(
    "usage: numora [--minimized] [--] [FILE]   (the window, opening the state file FILE)\n"
    "       numora [--keys \"TOKENS\"] [--load FILE] [--save FILE] [--print LIST]\n"
    "              [--tape-file FILE] [--timeout SECONDS] [--no-pause]\n"
    "       numora --keys \"TOKENS\" [--load FILE] [--save FILE] --schedule FORMAT [--sac]\n"
    "              [--cents] [--extra P:AMOUNT[,P:AMOUNT...]] [--extra-mode term|payment]\n"
    "              [--grace N[:paid|capitalized]] [--fee AMOUNT] [--fee-rate PERCENT]\n"
    "              [--per-payment AMOUNT]\n"
    "              FORMAT: text, csv, csv-rfc, csv-br, or xlsx FILE\n"
    "       numora [--keys \"TOKENS\"] [--load-program FILE] [--print LIST] --list-program\n"
    "       numora --keys -        (tokens read from standard input)\n"
    "       numora --rate PERCENT --per PERIOD --to PERIOD|all [--days-per-year 360|365]\n"
    "       numora [--keys \"TOKENS\"] [--load FILE] --business-days FROM TO [--holidays FILE]\n"
    "       numora --help | --version\n");

// Two checks of CheckCombination use this one text, so it is translated once; %1 and %2 are option
// names.
constexpr const char* kNotTogether = TrLater("%1 and %2 cannot be used together");

// The column where the descriptions of --help start.
constexpr size_t kHelpColumn = 21;
// The width that the paragraphs of --help fill.
constexpr size_t kHelpWidth = 88;

// The columns a UTF-8 text takes: one for each character.
size_t Columns(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted: "é" is C3 A9, and just
  // the C3 counts. Padding by size() would shift the columns of translated texts with accents.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// One option of --help: the name and its value, then its lines in the description column.
std::string HelpEntry(const OptionRow& row) {
  std::string entry = std::string("  ") + row.name;
  if (row.value) entry = entry + " " + TrCommandLine(row.value);
  const size_t columns = Columns(entry);
  // At least two spaces must separate the name from its description. "  --keys TOKENS" takes 15
  // columns and gets 6 spaces; "  --load-program FILE" takes 21, and 21 + 2 is past the column, so
  // its description starts on the next line.
  if (columns + 2 > kHelpColumn)
    entry += "\n" + std::string(kHelpColumn, ' ');
  else
    entry += std::string(kHelpColumn - columns, ' ');
  for (const char* c = TrCommandLine(row.help); *c != '\0'; ++c) {
    entry += *c;
    // Line breaks inside a help text are its own; the indent after each keeps the continued lines
    // under the first. The text must not be null, which HelpText tests before calling.
    if (*c == '\n') entry += std::string(kHelpColumn, ' ');
  }
  return entry + "\n";
}

// The words of text in lines of at most kHelpWidth characters.
std::string Wrapped(const std::string& text) {
  std::string lines, line, word;
  size_t i = 0;
  while (i < text.size()) {
    const size_t end = std::min(text.find(' ', i), text.size());
    word = text.substr(i, end - i);
    i = end + 1;
    // The 1 is the space before the word: a line of 80 columns still takes a word of 7, making 88,
    // and breaks before one of 8. The test for an empty line lets a word wider than the limit
    // stand on a line of its own instead of leaving a blank line before it.
    if (!line.empty() && Columns(line) + 1 + Columns(word) > kHelpWidth) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return lines + line + "\n";
}

// "A, B and C": the options that choose the headless mode on their own.
std::string HeadlessOptionList() {
  // Options that need another one are left out, as they cannot work alone. ReadCommandLine still
  // picks the headless mode for them, where "--sac" by itself is then refused for want of
  // --schedule.
  std::vector<std::string> names;
  for (const OptionRow& row : kOptions)
    if (row.kind == OptionKind::Headless && row.needs == nullptr) names.push_back(row.name);
  std::string list = names.empty() ? std::string() : names.front();
  // With names A, B and C the list grows from "A" to "A, B" and then to "A, B and C". The last
  // join goes through a translated pattern because its word differs by language; a single name is
  // returned as it is.
  for (size_t k = 1; k < names.size(); ++k)
    list = k + 1 == names.size() ? Filled(TrCommandLine("%1 and %2"), {list, names[k]})
                                 : list + ", " + names[k];
  return list;
}

// The string_view makes this a comparison of texts; two const char* would compare addresses.
bool Given(const std::vector<const OptionRow*>& given, std::string_view name) {
  for (const OptionRow* row : given)
    if (name == row->name) return true;
  return false;
}

// The rules between options, once all are read.
bool CheckCombination(const std::vector<const OptionRow*>& given, const HeadlessRequest& request,
                      OptionError& error) {
  // Running this after the whole line is read lets a dependent option come before the one it
  // needs: "--sac --schedule text" is accepted. The first broken rule is the one reported.
  for (const OptionRow* row : given) {
    if (row->needs && !Given(given, row->needs)) {
      error = {Filled(TrCommandLine("%1 needs %2"), {row->name, row->needs})};
      return false;
    }
  }
  if (request.haveRate) {
    // The setters store an empty text without complaint, so this catches an empty period as well
    // as an absent option.
    if (request.rate.per.empty() || request.rate.to.empty()) {
      error = {TrCommandLine("--rate needs --per PERIOD and --to PERIOD")};
      return false;
    }
    for (const OptionRow* row : given) {
      // Dependent rows can be skipped here. One that belongs to another option, such as --sac,
      // passed the first loop just because --schedule is present too, and --schedule is refused by
      // this test. What remains beside --rate is --per, --to and --days-per-year.
      if (row->needs == nullptr && std::string_view(row->name) != "--rate") {
        error = {Filled(TrCommandLine(kNotTogether), {"--rate", row->name})};
        return false;
      }
    }
  }
  // Options such as --keys and --load stay allowed, since the keys may set the order in which the
  // dates are read. A --rate beside this option has already been refused above.
  if (request.haveBusinessDays &&
      (request.havePrint || request.haveSchedule || request.listProgram)) {
    error = {TrCommandLine(
        "--business-days prints the count alone: no --print, --schedule or --list-program")};
    return false;
  }
  // What follows concerns the schedule alone.
  if (!request.haveSchedule) return true;
  if (request.havePrint || request.listProgram) {
    error = {Filled(TrCommandLine(kNotTogether),
                    {"--schedule", request.havePrint ? "--print" : "--list-program"})};
    return false;
  }
  // The layout is judged last, so an unknown one used together with --print is reported as the
  // forbidden pair.
  if (!KnownScheduleLayout(request.schedule.layout)) {
    error = {Filled(TrCommandLine("unknown schedule layout: %1 (text, csv, csv-rfc, csv-br or xlsx "
                                  "FILE)"),
                    {ShownToken(request.schedule.layout)}),
             false};
    return false;
  }
  return true;
}

}  // namespace

// When the arguments have run out, value is left as it was. An argument that looks like an option
// is taken all the same.
bool OptionValues::TakeExtra(std::string& value) {
  if (next_ >= args_.size()) return false;
  value = args_[next_++];
  return true;
}

// The span views the table itself, which lasts as long as the program, so it can be kept.
std::span<const OptionRow> CommandLineOptions() {
  return kOptions;
}

// The match is exact, so neither a shortened name nor the form "--load=FILE" is found. The pointer
// leads into the constant table and stays valid; null means an unknown name.
const OptionRow* FindOption(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (name == row.name) return &row;
  return nullptr;
}

std::string UsageText() {
  return TrCommandLine(kUsage);
}

std::string VersionText() {
  return std::string("numora ") + NUMORA_VERSION + "\n";
}

std::string HelpText() {
  // The paragraph naming the headless options is wrapped at run time because its length follows
  // the table and the translation. The std::string around the line breaks is needed, since two
  // plain character pointers cannot be added.
  std::string help =
      TrCommandLine("Numora, an RPN financial calculator.") + std::string("\n\n") + UsageText() +
      "\n" +
      Wrapped(Filled(TrCommandLine("Without options the calculator window opens. Any of %1 runs "
                                   "the headless mode instead, which needs no display:"),
                     {HeadlessOptionList()}));
  for (const OptionRow& row : kOptions)
    if (row.help) help += HelpEntry(row);
  return help + TrCommandLine(
                    "SIGINT and SIGTERM stop a running program; the items are still "
                    "printed and the file\nsaved, and the exit status is 128 + the "
                    "signal.\n");
}

// The program's own name must not be in args, because the first element is already judged as an
// argument. Arguments are judged from left to right and some answers are immediate: "--help --bad"
// gives Help, while "--bad --help" gives the error.
CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  bool headless = false;
  bool optionsEnded = false;
  int files = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument count as files, as does anything after "--", even when it
    // starts with a dash.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      ++files;
      continue;
    }
    const OptionRow* option = FindOption(arg);
    if (!option)
      return {StartMode::UsageError,
              Filled(TrCommandLine("unknown option: %1"), {ShownToken(arg)})};
    switch (option->kind) {
      case OptionKind::Help:
        return {StartMode::Help, {}};
      case OptionKind::Version:
        return {StartMode::Version, {}};
      case OptionKind::EndOfOptions:
        optionsEnded = true;
        // This continues the loop over the arguments, not just the switch.
        continue;
      case OptionKind::Headless:
        headless = true;
        break;
      case OptionKind::Window:
      case OptionKind::Qt:
        break;
    }
    // Skipping the value keeps a file named "--help" after --load from being read as an option. A
    // missing value goes unnoticed here, as the loop just ends; ReadHeadlessOptions reports it.
    if (option->value) ++i;
  }
  // This must come before the count of files: the second argument of "--schedule xlsx FILE" or
  // "--business-days FROM TO" is not skipped above and can be counted as a file.
  if (headless) return {StartMode::Headless, {}};  // its own reading judges the rest
  if (files > 1)
    return {StartMode::UsageError, TrCommandLine("the calculator opens one state file")};
  return {StartMode::Window, {}};
}

bool ReadHeadlessOptions(const std::vector<std::string>& args, std::istream& in,
                         HeadlessRequest& request, OptionError& error) {
  std::vector<const OptionRow*> given;
  // The header has no increment because an option takes one, two or three arguments; next moves
  // past them as they are taken.
  for (size_t next = 0; next < args.size();) {
    const std::string& arg = args[next++];
    const OptionRow* row = FindOption(arg);
    // Options of other kinds are refused along with file names, so "--keys 2 --minimized" fails
    // here although ReadCommandLine let it through. The test also guards the call of apply below,
    // which is null in those rows.
    if (!row || row->kind != OptionKind::Headless) {
      error = {Filled(TrCommandLine("unknown argument: %1"), {ShownToken(arg)})};
      return false;
    }
    if (row->value) {
      if (next >= args.size()) {
        error = {Filled(TrCommandLine("%1 needs an argument"), {arg})};
        return false;
      }
      ++next;
    }
    // Built after next has passed the option's own value, so TakeExtra starts at the argument
    // behind it.
    OptionValues values(args, next, in);
    // Setters run in the order of the command line, so for a repeated option that stores a single
    // value the last one wins.
    if (!row->apply(values, request, error)) return false;
    given.push_back(row);
  }
  return CheckCombination(given, request, error);
}

}  // namespace numora
