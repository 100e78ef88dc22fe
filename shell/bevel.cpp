/*
 * Fills two L-shaped bands of width b that meet along the diagonals at the bottom left and top
 * right corners.
 */
#include "shell/bevel.h"

#include <QPainter>
#include <QPolygon>

namespace numora {

void DrawBevel(QPainter& painter, const QRect& rect, int b, const QColor& topLeft,
               const QColor& bottomRight) {
  // QRect::right() is x + width - 1, so the exclusive edges are added up here: x 0 and width 10
  // give 10.
  const int left = rect.x(), top = rect.y();
  const int right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
  painter.save();
  // With a pen, each polygon would also get an outline; save and restore return the caller's own
  // pen and brush.
  painter.setPen(Qt::NoPen);
  painter.setBrush(topLeft);
  painter.drawPolygon(QPolygon({{left, bottom},
                                {left + b, bottom - b},
                                {left + b, top + b},
                                {right - b, top + b},
                                {right, top},
                                {left, top},
                                {left, bottom}}));
  painter.setBrush(bottomRight);
  painter.drawPolygon(QPolygon({{left, bottom},
                                {left + b, bottom - b},
                                {right - b, bottom - b},
                                {right - b, top + b},
                                {right, top},
                                {right, bottom},
                                {left, bottom}}));
  painter.restore();
}

}  // namespace numora
