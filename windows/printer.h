// Printing goes through the print module (numora_print.so), loaded on the first print: the
// program itself never loads Qt's print support, which most runs never use. The module and the
// program share only this interface: a printer the module set up, whose pages the program
// paints, and the module's two ways of setting one up.
#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace numora {

// A printer set up for one job.
class Printer {
 public:
  virtual ~Printer() = default;
  // What the pages are painted on, with a QPainter; newPage() starts the next one.
  virtual QPagedPaintDevice& Device() = 0;
  // The printer's name, and the file it prints to (each empty when there is none).
  virtual QString Name() const = 0;
  virtual QString OutputFileName() const = 0;
  // The job's name, what a print queue and a PDF's title show.
  virtual void SetDocName(const QString& name) = 0;
  // Ends the job without printing what is not yet sent.
  virtual void Abort() = 0;
};

class PrintModule {
 public:
  // Asks for a printer with the desktop's print dialog (whole documents only: no selection,
  // page range or current page); null when the person cancels it.
  virtual std::unique_ptr<Printer> AskForPrinter(QWidget* owner) = 0;
  // A printer that writes a PDF file at high resolution.
  virtual std::unique_ptr<Printer> PdfPrinter(const QString& path) = 0;

 protected:
  ~PrintModule() = default;
};

// The module's file and its two entry points: the version of this interface it was built
// with, and the module itself. Change the version whenever this interface changes, so that a
// module of another build is refused instead of called.
inline constexpr char kPrintModuleFile[] = "numora_print.so";
inline constexpr int kPrintModuleVersion = 1;
inline constexpr char kPrintModuleVersionEntry[] = "numora_print_module_version";
inline constexpr char kPrintModuleEntry[] = "numora_print_module";
using PrintModuleVersionFunction = int (*)();
using PrintModuleFunction = PrintModule* (*)();

}  // namespace numora
