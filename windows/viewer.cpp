/*
 * Builds a viewer dialog from a template and runs its life from opening to deletion, while
 * subclasses supply Refresh to fill in the values. A subclass constructor sets fonts with UseFont
 * and then calls FitValues, so that the fitting measures the final fonts. Open places, shows and
 * fills the window; later changes come through RequestRefresh.
 */
#include "windows/viewer.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/dialog_background.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"

namespace numora {
Viewer::Viewer(Engine& engine, const platform::DialogTemplate& dialogTemplate, QWidget& mainWindow,
               const SideOrder& sides)
    : QDialog(&mainWindow), engine_(engine), mainWindow_(mainWindow), sides_(sides) {
  platform::BuildDialog(*this, dialogTemplate);
  DescribeValuesByTheirLabels(dialogTemplate);
  platform::UseDialogBackground(*this);
  // The calculator keeps the keyboard: the viewer is only looked at.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setModal(false);
  if (auto* close = platform::Control<QPushButton>(*this, resources::kViewerClose)) {
    connect(close, &QPushButton::clicked, this, &QWidget::close);
  }
}

// A screen reader reads each value (its name is the value's text) with its label's words
// ("X", "Σx²") as its description.
void Viewer::DescribeValuesByTheirLabels(const platform::DialogTemplate& dialogTemplate) {
  for (const platform::ControlTemplate& value : dialogTemplate.controls) {
    if (value.kind != platform::ControlKind::kRightText) continue;
    for (const platform::ControlTemplate& label : dialogTemplate.controls) {
      // A label belongs to the value with the same y in the template. "X =" loses its equals sign
      // and then the blank, leaving "X".
      if (label.kind != platform::ControlKind::kLeftText || label.y != value.y) continue;
      QString name = QString::fromUtf8(label.text).trimmed();
      if (name.endsWith(QLatin1Char('='))) name.chop(1);
      platform::ControlById(*this, value.id)->setAccessibleDescription(name.trimmed());
    }
  }
}

void Viewer::Open() {
  PlaceNewWindow(*this, mainWindow_, sides_);
  show();
  Refresh();
  QTimer::singleShot(0, this, &Viewer::GiveFocusBack);
}

void Viewer::accept() {
  QDialog::accept();
  // Deferred, since the call may come from the dialog's own button; the viewer must live on the
  // heap.
  deleteLater();
}

void Viewer::reject() {
  QDialog::reject();
  deleteLater();
}

void Viewer::RequestRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before Refresh, so a request made during it queues another one. With this as
    // context, the call is dropped if the viewer is destroyed first.
    refreshPending_ = false;
    Refresh();
  });
}

void Viewer::UseFont(const QFont& font, int first, int count) {
  for (int id = first; id < first + count; ++id) platform::ControlById(*this, id)->setFont(font);
}

void Viewer::FitValues(int count, const char* widest) {
  // Null leaves the widest-text property unset, but the dialog is still fitted.
  if (widest) {
    for (int id = resources::kFirstViewerValue; id < resources::kFirstViewerValue + count; ++id) {
      platform::ControlById(*this, id)->setProperty(platform::kWidestTextProperty, widest);
    }
  }
  platform::FitToText(*this);
}

void Viewer::SetValue(int id, const std::string& text) {
  // An id without a label is passed over.
  if (auto* label = platform::Control<QLabel>(*this, id))
    label->setText(QString::fromStdString(text));
}

void Viewer::GiveFocusBack() {
  mainWindow_.activateWindow();
}

}  // namespace numora
