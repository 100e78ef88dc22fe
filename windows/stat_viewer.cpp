#include "windows/stat_viewer.h"

#include <QFontDatabase>

#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"
#include "windows/core/viewer_texts.h"

namespace numora {

StatViewer::StatViewer(Engine& engine, QWidget& mainWindow)
    : Viewer(engine, resources::kStatDialog, mainWindow, &PlaceStatViewer) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int k = 0; k < kStatRows; ++k) {
    platform::ControlById(*this, resources::kFirstViewerLabel + k)->setFont(fixed);
  }
}

void StatViewer::Refresh() {
  const auto lines = StatViewerLines(engine_.m, engine_.s);
  for (int k = 0; k < kStatRows; ++k) SetValue(resources::kFirstViewerValue + k, lines[k]);
}

}  // namespace numora
