#include "windows/fin_reg_viewer.h"

#include <QFontDatabase>

#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"
#include "windows/core/viewer_texts.h"

namespace numora {
namespace {

// The widest line: nine integer digits and nine decimals (the last three padded with zeros),
// and the rate adds its percent.
constexpr char kWidestRate[] = "-888,888,888.888888000 % ";

}  // namespace

FinRegViewer::FinRegViewer(Engine& engine, QWidget& mainWindow)
    : Viewer(engine, resources::kFinRegDialog, mainWindow, kStatViewerSides) {
  UseFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), resources::kFirstViewerValue,
          kFinRegRows);
  FitValues(kFinRegRows, kWidestRate);
}

void FinRegViewer::Refresh() {
  const auto lines = FinRegViewerLines(engine_.machine, engine_.state);
  for (int k = 0; k < kFinRegRows; ++k) SetValue(resources::kFirstViewerValue + k, lines[k]);
}

}  // namespace numora
