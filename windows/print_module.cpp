// The print module: Qt's printer and print dialog behind the interface of printer.h. Built as
// numora_print.so, loaded by the program on the first print.
#include <QPrintDialog>
#include <QPrinter>

#include "windows/printer.h"

namespace numora {
namespace {

// Owns the QPrinter and passes the interface's calls on to it. Native() is outside that interface:
// it lets this module set the printer up.
class QtPrinter final : public Printer {
 public:
  explicit QtPrinter(QPrinter::PrinterMode mode) : printer_(mode) {}
  QPagedPaintDevice& Device() override { return printer_; }
  QString Name() const override { return printer_.printerName(); }
  QString OutputFileName() const override { return printer_.outputFileName(); }
  void SetDocName(const QString& name) override { printer_.setDocName(name); }
  void Abort() override { printer_.abort(); }
  QPrinter& Native() { return printer_; }

 private:
  QPrinter printer_;
};

class QtPrintModule final : public PrintModule {
 public:
  std::unique_ptr<Printer> AskForPrinter(QWidget* owner) override {
    auto printer = std::make_unique<QtPrinter>(QPrinter::ScreenResolution);
    // The dialog writes the choices into the printer it is given, so on acceptance that same
    // object is returned ready for use.
    QPrintDialog dialog(&printer->Native(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
  }

  std::unique_ptr<Printer> PdfPrinter(const QString& path) override {
    // The device units are finer here than with ScreenResolution above, so pages must be laid out
    // from the device's own metrics.
    auto printer = std::make_unique<QtPrinter>(QPrinter::HighResolution);
    printer->Native().setOutputFormat(QPrinter::PdfFormat);
    printer->Native().setOutputFileName(path);
    return printer;
  }
};

}  // namespace
}  // namespace numora

extern "C" {

// C linkage keeps the name unmangled and default visibility exports it, so dlsym finds it by the
// string in printer.h.
__attribute__((visibility("default"))) int numora_print_module_version() {
  return numora::kPrintModuleVersion;
}

__attribute__((visibility("default"))) numora::PrintModule* numora_print_module() {
  // Built on the first call and shared afterwards. Callers do not own it, and PrintModule's
  // protected destructor stops them deleting it.
  static numora::QtPrintModule module;
  return &module;
}
}
