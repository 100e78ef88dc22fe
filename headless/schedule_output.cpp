/*
 * Builds a schedule from the engine's registers and the request's choices, then writes it in the
 * layout asked for. The text and csv layouts go through the view texts, the others through a
 * Sheet. Building and the cost check come before any output, so their faults leave out untouched
 * and return false.
 */
#include "headless/schedule_output.h"

#include <ostream>

#include "base/language.h"
#include "engine/errors.h"
#include "windows/core/schedule_cost.h"
#include "windows/core/schedule_sheet.h"
#include "windows/core/schedule_text.h"

namespace numora {

// WriteSchedule does not reject an unknown name but writes it as csv-rfc, so a layout must be
// checked here first. An empty name is not known.
bool KnownScheduleLayout(const std::string& layout) {
  return layout == "text" || layout == "csv" || layout == "xlsx" || layout == "csv-rfc" ||
         layout == "csv-br";
}

bool WriteSchedule(Engine& engine, const ScheduleRequest& request, std::ostream& out,
                   std::ostream& err) {
  try {
    ScheduleParams params = ScheduleParamsFrom(engine.machine, engine.state);
    if (request.sac) params.kind = AmortizationKind::ConstantAmortization;
    const ScheduleParams& choices = request.choices;
    // The choices are copied field by field, because assigning the whole struct would overwrite
    // the loan taken from the registers.
    params.cents = choices.cents;
    params.extras = choices.extras;
    params.extraMode = choices.extraMode;
    params.grace = choices.grace;
    params.graceKind = choices.graceKind;
    params.costs = choices.costs;
    ScheduleTable table;
    std::string reason;
    if (!BuildSchedule(params, table, reason)) {
      err << reason << "\n";
      return false;
    }
    if (params.costs.Any()) {
      // The rate is computed only to learn whether one exists; its value is not used here.
      const ScheduleCost cost = ScheduleCostRate(table);
      if (!cost.found) {
        err << cost.reason << "\n";
        return false;
      }
    }
    if (request.layout == "text" || request.layout == "csv") {
      const auto format =
          request.layout == "csv" ? ScheduleTextFormat::Csv : ScheduleTextFormat::Text;
      const ScheduleViewTexts view = MakeScheduleViewTexts(table, engine.machine, engine.state, 0);
      out << BuildScheduleText(format, MakeScheduleSummary(view), &table,
                               engine.state.separators.thousandsSep,
                               engine.state.separators.decimalSep);
      return true;
    }
    const Sheet sheet = MakeScheduleSheet(table, engine.machine.finN);
    if (request.layout != "xlsx") {
      out << ScheduleCsv(sheet, request.layout == "csv-br" ? ScheduleFileFormat::CsvPortuguese
                                                           : ScheduleFileFormat::CsvRfc4180);
      return true;
    }
    // Only this layout writes to request.file, and out receives nothing.
    if (!SaveScheduleSheet(sheet, ScheduleFileFormat::Xlsx, request.file, reason)) {
      err << "numora: " << Filled(TrCommandLine("cannot write %1: %2"), {request.file, reason})
          << "\n";
      return false;
    }
    return true;
  } catch (const MathError& fault) {
    err << ScheduleFaultText(fault.code) << "\n";
    return false;
  }
}

}  // namespace numora
