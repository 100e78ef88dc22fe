// A print module built with another version of the interface: the program must refuse it
// without calling it.
#include <cstdlib>

#include "windows/printer.h"

extern "C" {

int numora_print_module_version() {
  return numora::kPrintModuleVersion + 1;
}

numora::PrintModule* numora_print_module() {
  std::abort();
}
}
