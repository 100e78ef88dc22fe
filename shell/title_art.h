// The artwork the splash and the About dialog share, over the dialogs' pattern of
// platform/dialog_background.h: the raised frame, the program's icon on its hatched shadow
// and the title, drawn at the size asked for from images made large enough for any scale.
#pragma once

#include <QRect>

class QPainter;

namespace numora {

void DrawRaisedFrame(QPainter& painter, const QRect& rect);
// The icon at area's top left, over a shadow offset by a twelfth of its size; icon and shadow
// fill the area's smaller side (40 pixels with the dialogs' usual font).
void DrawShadowedIcon(QPainter& painter, const QRect& area);
// The program's name, as large as the area allows, from the title art's images (drawn by
// tools/title_art): the nearest larger image, scaled.
void DrawTitle(QPainter& painter, const QRect& area);

}  // namespace numora
