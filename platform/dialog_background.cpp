#include "platform/dialog_background.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "resources/dialog_background.h"

namespace numora::platform {
namespace {

QPixmap BackgroundTile() {
  using resources::kDialogBackground;
  using resources::kDialogBackgroundSize;
  QImage tile(kDialogBackgroundSize, kDialogBackgroundSize, QImage::Format_RGB32);
  for (int y = 0; y < kDialogBackgroundSize; ++y) {
    for (int x = 0; x < kDialogBackgroundSize; ++x) {
      const int level = kDialogBackground[y][x];
      tile.setPixel(x, y, qRgb(level, level, level));
    }
  }
  return QPixmap::fromImage(tile);
}

}  // namespace

void UseDialogBackground(QWidget& dialog) {
  // Made anew each time: a pixmap must not outlive the application object.
  const QPixmap tile = BackgroundTile();
  QPalette palette = dialog.palette();
  palette.setBrush(QPalette::Window, QBrush(tile));
  // The pattern is light: its texts are dark in every colour scheme.
  palette.setColor(QPalette::WindowText, Qt::black);
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
}

void FillDialogBackground(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, QBrush(BackgroundTile()));
}

}  // namespace numora::platform
