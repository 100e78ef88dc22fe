// The bevelled edge of keys, the display panel and the window frame: two filled polygons,
// one along the top and left edges, one along the bottom and right edges.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace numora {

// rect is taken with exclusive right and bottom edges (x + width, y + height).
void DrawBevel(QPainter& painter, const QRect& rect, int width, const QColor& topLeft,
               const QColor& bottomRight);

}  // namespace numora
