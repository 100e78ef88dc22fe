// The print module of the build, for the tests that print: the test programs do not sit beside
// the calculator, where the program looks for it.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/modules.h"
#include "windows/print_loader.h"

#ifndef NUMORA_PRINT_MODULE_DIR
#error "NUMORA_PRINT_MODULE_DIR names the folder of the built print module"
#endif

namespace numora::test {

// Looks for modules in the build's module folder from now on.
inline void UseTheBuiltPrintModule() {
  platform::SetModuleFolders({QStringLiteral(NUMORA_PRINT_MODULE_DIR)});
}

// A printer of the built module that writes a PDF file; null (and a failure) when the module
// cannot be loaded.
inline std::unique_ptr<Printer> PdfPrinter(const QString& path) {
  UseTheBuiltPrintModule();
  QString reason;
  PrintModule* module = LoadPrintModule(reason);
  if (!module) {
    ADD_FAILURE() << "the print module did not load: " << reason.toStdString();
    return nullptr;
  }
  return module->PdfPrinter(path);
}

}  // namespace numora::test
