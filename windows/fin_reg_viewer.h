// The financial-register viewer FINREGDLG ("Registradores Financeiros"): n, i in percent,
// PV, PMT, FV and the payment mode, the values in the fixed-pitch font.
#pragma once

#include "windows/viewer.h"

namespace numora {

class FinRegViewer final : public Viewer {
  Q_OBJECT

 public:
  FinRegViewer(Engine& engine, QWidget& mainWindow);
  void Refresh() override;
};

}  // namespace numora
