#include "shell/title_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <cmath>

#include "platform/application_identity.h"
#include "shell/bevel.h"
#include "shell/drawing_objects.h"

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
  // The largest size whose text fits the area, from the proportions measured at the area's
  // height.
  auto fits = [&](int pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) <= area.width() && metrics.height() <= area.height();
  };
  constexpr int kSmallest = 6;
  const int largest = std::max(area.height(), kSmallest);
  font.setPixelSize(largest);
  const QFontMetrics probe(font);
  const int estimate =
      std::min(ProportionalPixelSize(largest, probe.horizontalAdvance(title), area.width()),
               ProportionalPixelSize(largest, probe.height(), area.height()));
  font.setPixelSize(LargestFittingPixelSize(largest, kSmallest, estimate, fits));
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(QColor(20, 40, 110));
  painter.drawText(area, Qt::AlignCenter, title);
  painter.restore();
}

}  // namespace numora
