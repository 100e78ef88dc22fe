/*
 * Paints the calculator's read-out and offers the same content to screen readers. A change in the
 * model arrives at Changed, which announces the new reading if it differs from the last one and
 * schedules a repaint; paintEvent then draws panel, text and annunciators from the model's current
 * state. One table of cells decides both where the annunciators are drawn and the order in which
 * they are read. The accessible object keeps no text of its own but builds the reading afresh at
 * each request.
 */
#include "shell/display_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

#include "base/language.h"
#include "engine/machine_state.h"
#include "engine/texts.h"
#include "resources/key_pad_tables.h"
#include "shell/bevel.h"
#include "shell/drawing_objects.h"

namespace numora {
namespace {

constexpr int kDisplayControl = 5003;

// One annunciator bit and its cell, from the start of one seventh to the start of another; the end
// is exclusive.
struct AnnunciatorPlace {
  uint16_t bit;
  int fromSeventh;
  int toSeventh;
};

// The sixth seventh stays empty: PRGM takes the last one.
constexpr AnnunciatorPlace kAnnunciatorCells[] = {
    {kAnnF, 0, 1},   {kAnnG, 1, 2}, {kAnnBegin, 2, 3},
    {kAnnDmy, 3, 4}, {kAnnC, 4, 5}, {kAnnPrgm, 6, 7},
};

QString AnnunciatorText(uint16_t bit) {
  switch (bit) {
    case kAnnF:
      return "f";
    case kAnnG:
      return "g";
    case kAnnBegin:
      return QString::fromUtf8(LoadText(kTextBegin));
    case kAnnDmy:
      return "D.MY";
    case kAnnC:
      return "C";
    case kAnnPrgm:
      return "PRGM";
    default:
      return {};
  }
}

// What a screen reader reads of the display: a text, its value the reading of the display.
// Read-only: no caret and no selection.
class DisplayAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DisplayAccessible(DisplayWindow* display)
      : QAccessibleWidget(display, QAccessible::StaticText), display_(display) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // With two base classes the cast matters: the caller gets a bare pointer and takes it for the
    // text interface, so it must point at that part of the object.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    // The name is left to the base class, which takes it from the accessible name set in the
    // DisplayWindow constructor.
    if (kind == QAccessible::Value || kind == QAccessible::Description) return Reading();
    return QAccessibleWidget::text(kind);
  }

  // The text interface over the reading.
  QString text(int start, int end) const override { return Reading().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Reading().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return QRect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The whole reading is reported as a single run without attributes, whatever the offset asked
  // for.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  QString Reading() const { return DisplayReading(*display_); }
  DisplayWindow* display_;
};

QAccessibleInterface* DisplayAccessibleFactory(const QString& className, QObject* object) {
  // A null answer leaves objects of other classes to Qt's other factories.
  if (className != QLatin1String("numora::DisplayWindow")) return nullptr;
  auto* display = qobject_cast<DisplayWindow*>(object);
  return display ? new DisplayAccessible(display) : nullptr;
}

}  // namespace

// Empty parts are left out before joining, so the reading has no doubled or trailing blanks
// between its parts.
QString DisplayReading(const DisplayModel& model) {
  QStringList parts;
  const QString text = QString::fromUtf8(model.Text()).trimmed();  // the sign blank goes
  if (!text.isEmpty()) parts << text;
  const QString exponent = ExponentFieldText(model).trimmed();
  if (!exponent.isEmpty()) parts << exponent;
  for (const AnnunciatorPlace& cell : kAnnunciatorCells)
    if (model.Annunciators() & cell.bit) parts << AnnunciatorText(cell.bit);
  return parts.join(' ');
}

QRect DisplayTextArea(const QRect& panel) {
  // The insets keep the text off the bevel, which is 2 pixels wide: a panel of 200 by 40 at the
  // origin gives an area of 192 by 34 at (6, 4).
  return panel.adjusted(6, 4, -2, -2);
}

QRect AnnunciatorCell(uint16_t bit, const QRect& area) {
  const int r = area.right() + 1;  // the right edge as the text area's end coordinate
  for (const AnnunciatorPlace& cell : kAnnunciatorCells) {
    if (cell.bit != bit) continue;
    // The first cell starts at the text area; g's ends at twice a seventh, rounded down first.
    const int from = cell.fromSeventh == 0 ? area.left() : cell.fromSeventh * r / 7;
    // With r = 200, g ends before 2 * 28 = 56 while BEGIN starts at 400 / 7 = 57, so one pixel
    // between them belongs to neither cell.
    const int to = cell.bit == kAnnG ? 2 * (r / 7) : cell.toSeventh * r / 7;
    return QRect(QPoint(from, area.top()), QPoint(to - 1, area.bottom()));
  }
  // A bit that is not in the table gets an empty rectangle.
  return QRect();
}

QString ExponentFieldText(const DisplayModel& model) {
  if (!model.ExponentVisible()) return {};
  char digits[16];
  model.ExponentText(digits, sizeof digits);
  return QString(" %1 ").arg(QString::fromLatin1(digits));
}

QFont FitDisplayFont(const QFont& digitFont, const QString& text, const QString& exponent,
                     int width) {
  QFont font = digitFont;
  // A font set in points has no pixel size (-1), so the search then starts from its line height.
  int pixels = digitFont.pixelSize() > 0 ? digitFont.pixelSize() : QFontMetrics(digitFont).height();
  while (pixels >= 3) {
    font.setPixelSize(pixels);
    // The size is lowered after it has been set, so the font returned is the last one tried. If
    // even 3 pixels are too wide, that size is used all the same.
    --pixels;
    const QFontMetrics metrics(font);
    const int needed = metrics.horizontalAdvance(exponent) + metrics.horizontalAdvance(text) +
                       metrics.horizontalAdvance(' ');
    if (needed <= width) break;
  }
  return font;
}

DisplayWindow::DisplayWindow(DrawingObjects& objects, QWidget* parent)
    : QWidget(parent), objects_(objects) {
  setObjectName("CalcDisp");
  // The factory serves the whole program, so the static initialiser installs it once, however many
  // displays are made.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(DisplayAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  setAccessibleName(QString::fromUtf8(Tr(resources::SpokenNameOf(kDisplayControl))));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayWindow::Changed() {
  // A screen reader announces the new reading.
  const QString reading = DisplayReading(*this);
  if (reading != spokenReading_) {
    // The event needs both the old and the new reading, so it is built before spokenReading_ is
    // overwritten.
    QAccessibleTextUpdateEvent event(this, 0, spokenReading_, reading);
    spokenReading_ = reading;
    QAccessible::updateAccessibility(&event);
    emit readingChanged(reading);
  }
  // The repaint is asked for even when the reading is the same; the 2 pixels of bevel do not
  // change and are left out.
  update(rect().adjusted(2, 2, -2, -2));
}

void DisplayWindow::RepaintNow() {
  // Unlike update(), this paints before it returns, without waiting for the event loop.
  repaint();
}

void DisplayWindow::paintEvent(QPaintEvent*) {
  // Fonts and colours are made on first use, so this must come before anything is drawn with them.
  objects_.Ensure();
  QPainter painter(this);
  PaintPanel(painter);
  const QRect area = DisplayTextArea(rect());
  PaintText(painter, area);
  PaintAnnunciators(painter, area);
}

void DisplayWindow::PaintPanel(QPainter& painter) {
  const KeyShades& gray = objects_.Colours().gray;
  // The widget is marked as painting itself opaquely, so Qt does not clear it first: this fill
  // must cover all of it and come before the text.
  painter.fillRect(rect(), gray.base);
  // Dark above and light below makes the panel look sunken.
  DrawBevel(painter, QRect(0, 0, width(), height()), 2, gray.dark, gray.light);
}

void DisplayWindow::PaintText(QPainter& painter, QRect area) {
  const QString text = QString::fromUtf8(Text());
  const QString exponent = ExponentFieldText(*this);
  // The font is set before the exponent is measured below, since the painter's metrics follow its
  // current font.
  painter.setFont(FitDisplayFont(objects_.Fonts().digit, text, exponent, area.width()));
  painter.setPen(Qt::black);
  if (!exponent.isEmpty()) {
    painter.drawText(area, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, exponent);
    // The area is this method's own copy: narrowing it keeps the text clear of the exponent
    // without moving the annunciators.
    area.setRight(area.right() - painter.fontMetrics().horizontalAdvance(exponent));
  }
  // The text is drawn untrimmed, so its sign blank keeps its place, unlike in the spoken reading.
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void DisplayWindow::PaintAnnunciators(QPainter& painter, const QRect& area) {
  if (Annunciators() == 0) return;
  painter.setFont(objects_.Fonts().small);
  painter.setPen(Qt::black);
  for (const AnnunciatorPlace& cell : kAnnunciatorCells) {
    if (!(Annunciators() & cell.bit)) continue;
    painter.drawText(AnnunciatorCell(cell.bit, area),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     AnnunciatorText(cell.bit));
  }
}

}  // namespace numora
