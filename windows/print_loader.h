// The program's side of the print module (printer.h): found and loaded on the first print.
#pragma once

#include <QString>
#include <memory>

#include "windows/printer.h"

class QWidget;

namespace numora {

// The print module, loaded if need be; null when it cannot be, with the reason for the person.
// A failure is not remembered: a module installed meanwhile serves the next print.
PrintModule* LoadPrintModule(QString& reason);

// Asks for a printer with the desktop's print dialog; null when the person cancels it, or when
// the print module cannot be loaded, which a message box (titled caption) then explains.
std::unique_ptr<Printer> AskForPrinter(QWidget* owner, const QString& caption);

}  // namespace numora
