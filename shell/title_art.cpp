#include "shell/title_art.h"

#include <QFontMetrics>
#include <QPainter>

#include "shell/bevel.h"

namespace numora {
namespace {

const QColor kDialogGray(192, 192, 192);

// The icon on a 32 × 32 grid: a calculator with its display and four rows of keys, one gold
// and one blue among them.
void DrawIconShapes(QPainter& painter) {
  painter.setPen(QPen(QColor(24, 28, 36), 1));
  painter.setBrush(QColor(58, 63, 74));
  painter.drawRoundedRect(QRectF(3.5, 0.5, 25, 31), 3, 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 216, 176));
  painter.drawRect(QRectF(6, 3, 20, 7));
  painter.setBrush(QColor(40, 48, 32));
  for (int digit = 0; digit < 3; ++digit) painter.drawRect(QRectF(15 + digit * 3.5, 5, 2.5, 3));
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      QColor face(214, 214, 214);
      if (row == 3 && column == 0) face = QColor(212, 160, 23);
      if (row == 3 && column == 1) face = QColor(59, 111, 182);
      painter.setBrush(face);
      painter.drawRoundedRect(QRectF(6 + column * 5.25, 12.5 + row * 4.75, 4, 3.25), 0.8, 0.8);
    }
  }
}

}  // namespace

void FillDialogBackground(QPainter& painter, const QRect& rect) {
  painter.fillRect(rect, kDialogGray);
  painter.fillRect(rect, QBrush(QColor(208, 208, 208), Qt::Dense6Pattern));
}

void DrawRaisedFrame(QPainter& painter, const QRect& rect) {
  DrawBevel(painter, rect, 2, Qt::white, Qt::gray);
}

void DrawShadowedIcon(QPainter& painter, const QRect& area) {
  const int size = std::min(area.width(), area.height()) * 12 / 13;
  const int offset = size / 12;
  painter.save();
  painter.fillRect(QRect(area.topLeft() + QPoint(offset, offset), QSize(size, size)),
                   QBrush(QColor(64, 64, 64), Qt::Dense4Pattern));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(area.topLeft());
  painter.scale(size / 32.0, size / 32.0);
  DrawIconShapes(painter);
  painter.restore();
}

void DrawTitle(QPainter& painter, const QRect& area) {
  const QString title = QStringLiteral("Numora");
  QFont font(QStringLiteral("serif"));
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  font.setItalic(true);
  // The largest size whose text fits the area.
  for (int pixels = std::max(area.height(), 6); pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(title) <= area.width() && metrics.height() <= area.height())
      break;
  }
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(QColor(20, 40, 110));
  painter.drawText(area, Qt::AlignCenter, title);
  painter.restore();
}

}  // namespace numora
