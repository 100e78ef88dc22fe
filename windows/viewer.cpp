#include "windows/viewer.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/dialog_background.h"
#include "platform/dialog_template.h"
#include "resources/viewer_dialogs.h"

namespace numora {
namespace {

ScreenRect ToScreenRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

Viewer::Viewer(Engine& engine, const platform::DialogTemplate& dialogTemplate, QWidget& mainWindow,
               PlaceFunction place)
    : QDialog(&mainWindow), engine_(engine), mainWindow_(mainWindow), place_(place) {
  platform::BuildDialog(*this, dialogTemplate);
  platform::UseDialogBackground(*this);
  // The calculator keeps the keyboard: the viewer is only looked at.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setModal(false);
  if (auto* close = platform::Control<QPushButton>(*this, resources::kViewerClose)) {
    connect(close, &QPushButton::clicked, this, &QWidget::close);
  }
}

void Viewer::Open() {
  PlaceBesideMainWindow();
  show();
  Refresh();
  QTimer::singleShot(0, this, &Viewer::GiveFocusBack);
}

void Viewer::accept() {
  QDialog::accept();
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
    refreshPending_ = false;
    Refresh();
  });
}

void Viewer::UseFont(const QFont& font, int first, int count) {
  for (int id = first; id < first + count; ++id) platform::ControlById(*this, id)->setFont(font);
}

void Viewer::FitValues(int count, const char* widest) {
  if (widest) {
    for (int id = resources::kFirstViewerValue; id < resources::kFirstViewerValue + count; ++id) {
      platform::ControlById(*this, id)->setProperty(platform::kWidestTextProperty, widest);
    }
  }
  platform::FitToText(*this);
}

void Viewer::SetValue(int id, const std::string& text) {
  if (auto* label = platform::Control<QLabel>(*this, id))
    label->setText(QString::fromStdString(text));
}

// The viewer keeps its place when none of the four has room.
void Viewer::PlaceBesideMainWindow() {
  const QScreen* screen = mainWindow_.screen();
  if (!screen) return;
  const QRect own = isVisible() ? frameGeometry() : QRect(pos(), size());
  const auto place = place_(ToScreenRect(mainWindow_.frameGeometry()),
                            ToScreenRect(screen->availableGeometry()), own.width(), own.height());
  if (place) move(place->x, place->y);
}

void Viewer::GiveFocusBack() {
  mainWindow_.activateWindow();
}

}  // namespace numora
