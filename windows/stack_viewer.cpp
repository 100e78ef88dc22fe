#include "windows/stack_viewer.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"
#include "windows/core/viewer_texts.h"

namespace numora {
namespace {

constexpr int kXField = 101;
constexpr int kLastXField = 105;

}  // namespace

StackViewer::StackViewer(Engine& engine, QWidget& mainWindow)
    : Viewer(engine, resources::kStackDialog, mainWindow, kStackViewerSides) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  UseFont(fixed, resources::kFirstViewerValue, kStackRows);
  UseFont(fixed, resources::kFirstViewerLabel, kStackRows);
  // The values need no room of their own: one too wide for its field turns scientific.
  FitValues(kStackRows, nullptr);
  const int blank = std::max(1, QFontMetrics(fixed).horizontalAdvance(QLatin1Char(' ')));
  fieldChars_ = platform::ControlById(*this, kXField)->width() / blank;
}

void StackViewer::Refresh() {
  const auto lines = StackViewerLines(engine_.machine, engine_.state, fieldChars_);
  // Fields 101 ... 105 hold X, Y, Z, T and LAST X.
  for (int k = 0; k < kStackRows; ++k) SetValue(kXField + k, lines[k]);
  static_assert(kXField + kStackRows - 1 == kLastXField);
}

}  // namespace numora
