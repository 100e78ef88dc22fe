// The amortization schedule that --schedule writes after the keys.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/engine.h"
#include "windows/core/schedule.h"

namespace numora {

// What --schedule asks for: a layout of the clipboard's, or a spreadsheet file's.
struct ScheduleRequest {
  std::string layout;  // text, csv, xlsx, csv-rfc or csv-br; empty: no schedule
  std::string file;    // where xlsx goes
  bool sac = false;
  // The choices of --cents, --extra, --extra-mode, --grace, --fee, --fee-rate and
  // --per-payment; its loan fields are unused (the registers give the loan).
  ScheduleParams choices;
};

bool KnownScheduleLayout(const std::string& layout);

// The schedule of the financial registers in the clipboard's text or "Csv" layout, with the
// panel as the dialog writes it in the headless separators, or as a spreadsheet: CSV on out,
// XLSX into its file. A schedule that cannot be built, or whose costs give no CET, names the
// reason on err and writes nothing.
bool WriteSchedule(Engine& engine, const ScheduleRequest& request, std::ostream& out,
                   std::ostream& err);

}  // namespace numora
