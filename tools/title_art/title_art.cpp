// Draws the title art, the program's name in a bold italic serif, into PNG images of several
// sizes: resources/title/numora-title-<width>x<height>.png. The splash and About windows scale the
// nearest larger image to their title's place, so that starting the calculator loads no face
// for one word. Run it again (cmake --build build --target numora_title_art) after changing
// the title's face or colour.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: title_art FOLDER\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString title = QStringLiteral("Numora");
  const QColor ink(20, 40, 110);
  for (int pixels : {24, 48, 96, 192}) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    // The line's box, widened to the ink: italic letters lean past their advance.
    const QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(title), metrics.height());
    const QRectF box = line.united(metrics.tightBoundingRect(title)).adjusted(-1, 0, 1, 0);
    QImage image(static_cast<int>(std::ceil(box.width())),
                 static_cast<int>(std::ceil(box.height())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QPointF(-box.left(), -box.top()), title);
    painter.end();
    // The name carries the size, so that the program picks an image without reading any.
    const QString file = QStringLiteral("%1/numora-title-%2x%3.png")
                             .arg(argv[1])
                             .arg(image.width())
                             .arg(image.height());
    if (!image.save(file)) {
      std::fprintf(stderr, "title_art: cannot write %s\n", qPrintable(file));
      return 1;
    }
    std::printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
  }
  return 0;
}
