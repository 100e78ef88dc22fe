#include "headless/schedule_output.h"

#include <ostream>

#include "engine/errors.h"
#include "windows/core/schedule_sheet.h"
#include "windows/core/schedule_text.h"

namespace numora {

bool KnownScheduleLayout(const std::string& layout) {
  return layout == "text" || layout == "csv" || layout == "xlsx" || layout == "csv-rfc" ||
         layout == "csv-br";
}

bool WriteSchedule(Engine& engine, const ScheduleRequest& request, std::ostream& out,
                   std::ostream& err) {
  try {
    ScheduleParams params = ScheduleParamsFrom(engine.machine, engine.state);
    if (request.sac) params.kind = AmortizationKind::ConstantAmortization;
    ScheduleTable table;
    if (!BuildSchedule(params, table)) {
      err << ScheduleRefusal(params) << "\n";
      return false;
    }
    if (request.layout == "text" || request.layout == "csv") {
      const auto format =
          request.layout == "csv" ? ScheduleTextFormat::Csv : ScheduleTextFormat::Text;
      const ScheduleViewTexts view = MakeScheduleViewTexts(table, engine.machine, engine.state, 0);
      out << BuildScheduleText(format, MakeScheduleSummary(view), &table, engine.state.thousandsSep,
                               engine.state.decimalSep);
      return true;
    }
    const Sheet sheet = MakeScheduleSheet(table, engine.machine.finN);
    if (request.layout != "xlsx") {
      out << ScheduleCsv(sheet, request.layout == "csv-br" ? ScheduleFileFormat::CsvPortuguese
                                                           : ScheduleFileFormat::CsvRfc4180);
      return true;
    }
    std::string reason;
    if (!SaveScheduleSheet(sheet, ScheduleFileFormat::Xlsx, request.file, reason)) {
      err << "numora: cannot write " << request.file << ": " << reason << "\n";
      return false;
    }
    return true;
  } catch (const MathError& fault) {
    err << ScheduleFaultText(fault.code) << "\n";
    return false;
  }
}

}  // namespace numora
