#include "windows/stat_viewer.h"

#include <QFontDatabase>

#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"
#include "windows/core/viewer_texts.h"

namespace numora {
namespace {

// The widest line: nine integer digits and nine decimals (the last three padded with zeros).
constexpr char kWidestSum[] = "-888,888,888.888888000  ";

}  // namespace

StatViewer::StatViewer(Engine& engine, QWidget& mainWindow)
    : Viewer(engine, resources::kStatDialog, mainWindow, kStatViewerSides) {
  UseFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), resources::kFirstViewerLabel,
          kStatRows);
  FitValues(kStatRows, kWidestSum);
}

void StatViewer::Refresh() {
  const auto lines = StatViewerLines(engine_.machine, engine_.state);
  for (int k = 0; k < kStatRows; ++k) SetValue(resources::kFirstViewerValue + k, lines[k]);
}

}  // namespace numora
