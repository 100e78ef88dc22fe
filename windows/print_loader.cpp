/*
 * Loads the print module at run time and reports a failed load as null with a readable reason,
 * which AskForPrinter shows in a warning box.
 */
#include "windows/print_loader.h"

#include <dlfcn.h>

#include <QApplication>
#include <QMessageBox>

#include "base/language.h"
#include "platform/modules.h"

namespace numora {
namespace {

constexpr const char* kModuleFailed =
    TrLater("Não foi possível imprimir: o módulo de impressão não pôde ser carregado.\n\n%1");
constexpr const char* kOtherVersion = TrLater("O arquivo %1 é de outra versão do programa.");

// The cast checks nothing, so Function must match what the module exports under name. A missing
// symbol gives null, which the caller tests before calling.
template <typename Function>
Function Entry(void* handle, const char* name) {
  return reinterpret_cast<Function>(dlsym(handle, name));
}

}  // namespace

PrintModule* LoadPrintModule(QString& reason) {
  void* handle = platform::OpenModule(QString::fromLatin1(kPrintModuleFile), reason);
  if (!handle) return nullptr;
  const auto version = Entry<PrintModuleVersionFunction>(handle, kPrintModuleVersionEntry);
  const auto module = Entry<PrintModuleFunction>(handle, kPrintModuleEntry);
  // A module of another build may lay the interface out otherwise: it is refused, never called
  // beyond its version.
  if (!version || !module || version() != kPrintModuleVersion) {
    // Only a refused module is closed. On success the handle stays open, because the returned
    // object and its code live inside the library.
    dlclose(handle);
    reason = QString::fromUtf8(Tr(kOtherVersion)).arg(QString::fromLatin1(kPrintModuleFile));
    return nullptr;
  }
  return module();
}

std::unique_ptr<Printer> AskForPrinter(QWidget* owner, const QString& caption) {
  QString reason;
  PrintModule* module = LoadPrintModule(reason);
  // A null from here means a cancelled dialog, so no message follows.
  if (module) return module->AskForPrinter(owner);
  QApplication::beep();
  QMessageBox box(QMessageBox::Warning, caption, QString::fromUtf8(Tr(kModuleFailed)).arg(reason),
                  QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("printModuleMissing"));
  box.exec();
  return nullptr;
}

}  // namespace numora
