/*
 * Paints the shared artwork in logical coordinates but asks for pixmaps in device pixels: the
 * logical size times the paint device's pixel ratio, rounded up. The title's images are listed
 * once from the resource folder; each is decoded when first chosen and kept from then on.
 * DrawTitle returns on an empty list before anything takes its last element.
 */
#include "shell/title_art.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/application_identity.h"
#include "shell/bevel.h"

namespace numora {
void DrawRaisedFrame(QPainter& painter, const QRect& rect) {
  DrawBevel(painter, rect, 2, Qt::white, Qt::gray);
}

void DrawShadowedIcon(QPainter& painter, const QRect& area) {
  // Icon and shadow offset share the smaller side: 40 gives 480 / 13 = 36 for the icon and 36 / 12
  // = 3 for the offset, 39 in all since integer division rounds down.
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

namespace {

struct TitleImage {
  QString file;
  QSize size;
};

// The title art's images, smallest first, with the sizes their names give
// ("numora-title-222x57.png"), so that only the image drawn is ever read.
const std::vector<TitleImage>& TitleImages() {
  static const std::vector<TitleImage> images = [] {
    std::vector<TitleImage> found;
    const QDir folder(QStringLiteral(":/title"));
    for (const QString& name : folder.entryList(QDir::Files)) {
      const QString base = QFileInfo(name).completeBaseName();
      // "numora-title-222x57" leaves "222x57", then 222 and 57. A name without two parts gets the
      // default QSize and a part that is no number becomes 0; both count as empty and are skipped.
      const QStringList size = base.mid(base.lastIndexOf('-') + 1).split('x');
      const QSize parsed = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
      if (!parsed.isEmpty()) found.push_back({folder.filePath(name), parsed});
    }
    std::sort(found.begin(), found.end(), [](const TitleImage& a, const TitleImage& b) {
      return a.size.height() < b.size.height();
    });
    return found;
  }();
  return images;
}

// The smallest image at least `deviceHeight` pixels high, or the largest there is.
const QPixmap& TitlePixmap(int deviceHeight) {
  static std::map<QString, QPixmap> decoded;
  const std::vector<TitleImage>& images = TitleImages();
  const TitleImage* chosen = &images.back();
  for (const TitleImage& image : images) {
    if (image.size.height() >= deviceHeight) {
      chosen = &image;
      break;
    }
  }
  // A pixmap is loaded only when its key is new. Map nodes stay in place, so references returned
  // earlier survive later additions.
  auto [at, added] = decoded.try_emplace(chosen->file);
  if (added) at->second.load(chosen->file);
  return at->second;
}

}  // namespace

void DrawTitle(QPainter& painter, const QRect& area) {
  if (TitleImages().empty() || area.isEmpty()) return;
  // The title's proportions are the same in every image: it fills the area's width or its
  // height, whichever it meets first, centred.
  const QSizeF proportions = TitleImages().back().size;
  // For a 222x57 title in a 444x100 area the ratios are 2 and about 1.75; the smaller wins, giving
  // about 389x100 with some 27 left free on each side.
  const qreal scale =
      std::min(area.width() / proportions.width(), area.height() / proportions.height());
  const QSizeF shown = proportions * scale;
  const QRectF target(area.x() + (area.width() - shown.width()) / 2,
                      area.y() + (area.height() - shown.height()) / 2, shown.width(),
                      shown.height());
  const qreal deviceScale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QPixmap& image = TitlePixmap(static_cast<int>(std::ceil(shown.height() * deviceScale)));
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, image, QRectF(image.rect()));
  painter.restore();
}

}  // namespace numora
