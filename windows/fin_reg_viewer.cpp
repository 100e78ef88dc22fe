#include "windows/fin_reg_viewer.h"

#include <QFontDatabase>

#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"
#include "windows/core/viewer_texts.h"

namespace numora {

FinRegViewer::FinRegViewer(Engine& engine, QWidget& mainWindow)
    : Viewer(engine, resources::kFinRegDialog, mainWindow, &PlaceFinRegViewer) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int k = 0; k < kFinRegRows; ++k) {
    platform::ControlById(*this, resources::kFirstViewerValue + k)->setFont(fixed);
  }
}

void FinRegViewer::Refresh() {
  const auto lines = FinRegViewerLines(engine_.m, engine_.s);
  for (int k = 0; k < kFinRegRows; ++k) SetValue(resources::kFirstViewerValue + k, lines[k]);
}

}  // namespace numora
