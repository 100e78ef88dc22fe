#include "shell/title_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "platform/application_identity.h"
#include "shell/bevel.h"

namespace numora {
void DrawRaisedFrame(QPainter& painter, const QRect& rect) {
  DrawBevel(painter, rect, 2, Qt::white, Qt::gray);
}

void DrawShadowedIcon(QPainter& painter, const QRect& area) {
  const int size = std::min(area.width(), area.height()) * 12 / 13;
  const int offset = size / 12;
  painter.save();
  painter.fillRect(QRect(area.topLeft() + QPoint(offset, offset), QSize(size, size)),
                   QBrush(QColor(64, 64, 64), Qt::Dense4Pattern));
  const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(area.topLeft(), QSize(size, size)),
                     platform::ApplicationIconPixmap(static_cast<int>(std::ceil(size * scale))));
  painter.restore();
}

void DrawTitle(QPainter& painter, const QRect& area) {
  const QString title = QStringLiteral("Numora");
  QFont font(QStringLiteral("serif"));
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  font.setItalic(true);
  // The largest size whose text fits the area: estimated from one measurement, then checked,
  // since every size tried loads the face anew.
  constexpr int kProbePixels = 100;
  font.setPixelSize(kProbePixels);
  const QFontMetricsF probe(font);
  const double scale = std::min(area.width() / std::max(probe.horizontalAdvance(title), 1.0),
                                area.height() / std::max(probe.height(), 1.0));
  int pixels =
      std::clamp(static_cast<int>(kProbePixels * scale) + 1, 7, std::max(area.height(), 7));
  for (; pixels > 6; --pixels) {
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
