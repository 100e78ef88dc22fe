// The amortization schedule of the loan held in the financial registers: the table of
// periods, its cells and lines as fixed-width text, and the texts of the schedule dialog
// (headings, totals, the monthly and annual panel). Plain values in and out; no register
// changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/language.h"
#include "engine/machine_state.h"

namespace numora {

struct Engine;

// The largest table: the period count the schedule window has always allowed.
inline constexpr int32_t kMaxSchedulePeriods = 2044;
// What the window says when a table cannot be built (too many periods, or fewer than 1).
inline constexpr const char* kScheduleMemoryText = TrLater("Not enough memory!");

// How the payments of a schedule are worked out. Equal payments (Price) solve one level
// payment; constant amortization (SAC) takes the balance to the same end in equal principal
// steps, so that the payment falls with the interest.
enum class AmortizationKind { EqualPayment, ConstantAmortization };
// Why a constant-amortization schedule is refused with payments at the start of the periods.
inline constexpr const char* kSacBeginText = TrLater(
    "O SAC só se aplica a pagamentos no fim do período (END): com BEGIN não há leitura padrão.");
// The spreadsheet panel's payment row label when it holds the first and the last payment.
inline constexpr const char* kFirstAndLastPaymentText = TrLater("Pagamento (1º / último)");
// The labels of the first and the last payment of a schedule whose payment falls.
inline constexpr const char* kFirstPaymentText = TrLater("Primeiro pagamento");
inline constexpr const char* kLastPaymentText = TrLater("Último pagamento");
// The names of the two kinds as the schedule window offers them.
const char* AmortizationKindName(AmortizationKind kind);

// An amortização extraordinária: an amount paid on top of period's payment, right after it.
// The amount is given as a positive figure; it takes the sign of the payments.
struct ExtraPayment {
  int32_t period = 0;
  Real amount = 0;
};
// What the extra payments shorten: the term (the payment stays, the loan ends sooner) or the
// payment (the term stays, the payment is worked out again from the new balance).
enum class ExtraMode { ReduceTerm, ReducePayment };
// How the interest of the carência (the first periods without amortization) is settled: paid
// each period, or added to the balance.
enum class GraceKind { InterestPaid, Capitalized };

// What the borrower pays beside the loan's own payments, for the all-in cost (CET): at the
// start an amount and a share of PV (fees, taxes), and an amount with every payment
// (insurance, fees). Positive figures; they take the sign of the payments.
struct ScheduleCosts {
  Real fee = 0;
  Real feeRate = 0;  // share of PV as a fraction (0.0038 is 0.38 %)
  Real perPayment = 0;
  bool Any() const { return fee != 0 || feeRate != 0 || perPayment != 0; }
};

// The inputs of one schedule.
struct ScheduleParams {
  int32_t periods = 0;  // n truncated toward zero (held apart from 16 bits: never wrapped)
  Real i = 0;           // rate per period as a fraction
  Real pv = 0;
  Real fv = 0;
  int begin = 0;  // non-zero: payments at the start of each period
  AmortizationKind kind = AmortizationKind::EqualPayment;
  bool cents = false;                // every part a whole number of cents (em centavos)
  std::vector<ExtraPayment> extras;  // by period, at most one per period
  ExtraMode extraMode = ExtraMode::ReduceTerm;
  int32_t grace = 0;  // periods of carência
  GraceKind graceKind = GraceKind::InterestPaid;
  ScheduleCosts costs;
};

// The inputs as the registers hold them now. An n beyond the 32-bit range is clamped there,
// so it stays out of bounds instead of wrapping into a small count.
ScheduleParams ScheduleParamsFrom(const MachineState& m, const EngineState& s);

struct ScheduleRow {
  Real principal = 0;  // principal part of this period's payment
  Real interest = 0;   // interest part of this period's payment
  Real balance = 0;    // balance after this period's payment (and its extra payment)
  Real extra = 0;      // the extra payment made after this period's payment, with its sign
};

// Row 0 is the opening balance (PV); row k is period k. Extra payments that shorten the term
// leave fewer rows than params.periods.
struct ScheduleTable {
  ScheduleParams params;
  Real payment = 0;  // the level payment (after a carência); with constant amortization the first
  std::vector<ScheduleRow> rows;

  int32_t Periods() const { return static_cast<int32_t>(rows.size()) - 1; }
  Real BalanceBefore(int32_t k) const { return rows[k - 1].balance; }
};

// Why no table can be built from params: the period count below 1 or above
// kMaxSchedulePeriods (Tr(kScheduleMemoryText)), constant amortization in BEGIN mode
// (Tr(kSacBeginText)), a carência in BEGIN mode or as long as the loan, an extra payment outside
// the term, twice in one period or not positive; empty when it can. Extra payments beyond
// the end of a term shortened by earlier ones, or larger than the balance, are found while
// the table is built (BuildSchedule's reason).
std::string ScheduleRefusal(const ScheduleParams& params);

// Computes the whole table: each balance from what is left to pay, so that rounding never
// piles up over the periods, and the table ends at -FV (in BEGIN mode at -FV one period
// before it falls due). Returns false, table untouched, with the reason, when no table can be
// built. A math fault of the payment or the rows raises MathError.
bool BuildSchedule(const ScheduleParams& params, ScheduleTable& table, std::string& reason);
bool BuildSchedule(const ScheduleParams& params, ScheduleTable& table);

// The whole payment of period k (principal part plus interest part).
Real SchedulePayment(const ScheduleTable& table, int32_t k);

// The value right-aligned in width characters, with 2 decimals; in the form d.dddde<exp>
// when that does not fit or the value is beyond fixed notation.
std::string FormatScheduleCell(Real value, int width, char group, char decimal);

// Widths in characters of the five columns: period, balance before, principal, interest,
// balance after.
struct ScheduleWidths {
  int period = 6;
  int balance = 15;
  int part = 12;
};
inline constexpr ScheduleWidths kTextExportWidths{6, 15, 12};

// The five texts of row k: period number, balance before, principal, interest, balance after.
std::array<std::string, 5> FormatScheduleRow(const ScheduleTable& table, int32_t k,
                                             const ScheduleWidths& widths, char group,
                                             char decimal);

// The list's columns for a list width of W characters: wide (five columns) from W = 52 on,
// narrow (no balance-before column) below.
struct ScheduleLayout {
  bool wide = true;
  ScheduleWidths widths;
};
ScheduleLayout ScheduleLayoutFor(unsigned listWidth);

// One line of the list: the layout's columns of row k joined with nothing between them.
std::string ScheduleListLine(const ScheduleTable& table, int32_t k, const ScheduleLayout& layout,
                             char group, char decimal);
// The columns of the list for a layout, left to right, each with its two heading lines as the
// exports name them read top to bottom ("Saldo" over "Efetivo") and its width in characters;
// the extra payments' column last when extras.
struct ScheduleColumn {
  enum Kind { Period, BalanceBefore, Principal, Interest, BalanceAfter, Extra };
  Kind kind;
  std::string top, bottom;
  int width;
};
std::vector<ScheduleColumn> ScheduleColumns(const ScheduleLayout& layout, bool extras);
// The text of one cell of row k, right-aligned in width characters.
std::string ScheduleCellText(const ScheduleTable& table, int32_t k, ScheduleColumn::Kind kind,
                             int width, char group, char decimal);
// The two heading lines over the list, the first above the second; with the extra payments'
// column when extras.
std::array<std::string, 2> ScheduleHeading(const ScheduleLayout& layout, bool extras = false);

// Totals of the principal and interest parts as stored, and their texts.
struct ScheduleTotals {
  Real principal = 0;
  Real interest = 0;
  Real extra = 0;  // the extra payments
};
ScheduleTotals SumSchedule(const ScheduleTable& table);
std::string FormatScheduleAmount(Real value, char group, char decimal);
// A count of periods in decimal, grouped in threes with group.
std::string FormatScheduleCount(int32_t n, char group);

// The monthly and annual panel of the dialog. With constant amortization the payment row is
// left out (its label empty) and the first and the last payment are rows of their own, first
// among the further rows.
// The rows the panel adds below its four when the schedule has them: the CET beside the
// contract rate, the periods and interest the extra payments save: label, monthly, annual.
using SchedulePanelRow = std::array<std::string, 3>;
struct SchedulePanel {
  std::string paymentLabel;
  std::string periodsMonthly, periodsAnnual;
  std::string nominalMonthly, nominalAnnual;
  std::string effectiveMonthly, effectiveAnnual;
  std::string paymentMonthly, paymentAnnual;
  std::vector<SchedulePanelRow> more;
};
// From the registers: the payment is solved from the unrounded n, so with a fractional n it
// can differ from the table's. A math fault raises MathError.
SchedulePanel MakeSchedulePanel(const MachineState& m, const EngineState& s, char group,
                                char decimal);

// The panel of a table: with constant amortization its payment row is the table's first and
// last payment; otherwise MakeSchedulePanel's.
SchedulePanel MakeSchedulePanel(const ScheduleTable& table, const MachineState& m,
                                const EngineState& s, char group, char decimal);

// Everything the dialog shows, as texts. totalExtra is empty without extra payments.
struct ScheduleViewTexts {
  std::vector<std::string> lines;
  std::array<std::string, 2> heading;
  std::string totalPrincipal, totalInterest, totalExtra;
  SchedulePanel panel;
};
// Without withLines the list's lines are left empty (a view that writes its cells itself).
ScheduleViewTexts MakeScheduleViewTexts(const ScheduleTable& table, const MachineState& m,
                                        const EngineState& s, unsigned listWidth,
                                        bool withLines = true);
// The list's layout for a list width of listWidth characters, the extra payments' column
// included when the table has one.
ScheduleLayout ScheduleLayoutOf(const ScheduleTable& table, unsigned listWidth);

// Why a schedule in cents cannot be built: its amounts pass what whole cents hold exactly.
inline constexpr const char* kCentsTooLargeText =
    TrLater("Os valores do empréstimo são grandes demais para o esquema em centavos.");
// The names of the choices as the schedule window and its files show them.
inline constexpr const char* kCentsText = TrLater("Em centavos");
inline constexpr const char* kGraceText = TrLater("Carência");
inline constexpr const char* kExtrasReduceText = TrLater("Amortizações reduzem");
inline constexpr const char* kFeeText = TrLater("Custos no início");
inline constexpr const char* kFeeRateText = TrLater("Custos no início (% do PV)");
inline constexpr const char* kPerPaymentText = TrLater("Custo por pagamento");
const char* GraceKindName(GraceKind kind);
const char* ExtraModeName(ExtraMode mode);

// Labels of the panel's rows below its four.
inline constexpr const char* kCostRateText = "CET";
inline constexpr const char* kNoRateShortText = TrLater("sem taxa");
inline constexpr const char* kPeriodsSavedText = TrLater("Prazo economizado");
inline constexpr const char* kInterestSavedText = TrLater("Juros economizados");
// The label of the extra payments' total and column.
inline constexpr const char* kExtraPaymentsText = TrLater("Amortizações extraordinárias");
// The label of their total, beside "Total do Principal" and "Total de Juros".
inline constexpr const char* kTotalExtraText = TrLater("Total Extraordinário");
// The two heading lines of the extra payments' column (at most 12 characters).
inline constexpr const char* kExtraHeadingTop = TrLater("Amortização");
inline constexpr const char* kExtraHeadingBottom = TrLater("Extra");

// The text of a math fault raised while a schedule is built or written: the floating-point
// faults read "ERROR: Bad Annuity Data", the math library's errors their own text.
const char* ScheduleFaultText(int code);

// Text padded with blanks to width characters (UTF-8 characters, not bytes): to the right
// when alignRight, else to the left. Longer texts stay whole.
std::string PadText(const std::string& text, int width, bool alignRight);

}  // namespace numora
