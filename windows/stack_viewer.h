// The stack viewer STACKDLG ("Pilha"): X, Y, Z, T and LAST X in the fixed-pitch font, each in
// the display format, or in scientific form when the fixed form is wider than its field.
#pragma once

#include "windows/viewer.h"

namespace numora {

class StackViewer final : public Viewer {
  Q_OBJECT

 public:
  StackViewer(Engine& engine, QWidget& mainWindow);
  void Refresh() override;

 private:
  // How many blanks of the fixed-pitch font the X field holds, measured when it opened.
  int fieldChars_ = 0;
};

}  // namespace numora
