// The statistics viewer STATDLG ("Registradores Estatísticos"): the sums R1 ... R6 under the
// names n, Σx, Σx², Σy, Σy², Σxy, the names in the fixed-pitch font.
#pragma once

#include "windows/viewer.h"

namespace numora {

class StatViewer final : public Viewer {
  Q_OBJECT

 public:
  StatViewer(Engine& engine, QWidget& mainWindow);
  void Refresh() override;
};

}  // namespace numora
