/*
 * Draws one key and plays its pressed and raised looks. The mouse, ShowPressed and ShowPressedFor
 * all change the same button state, isDown, from which paintEvent picks the bevel and the text
 * shift; while pressedLook_ runs, the down state will end by itself. paintEvent first has the
 * shared DrawingObjects make the colours and fonts, then DrawText takes the wording from FaceText
 * and chooses the font and the way of drawing by key code.
 */
#include "shell/key_button.h"

#include <QPainter>
#include <algorithm>

#include "base/language.h"
#include "engine/key_codes.h"
#include "engine/texts.h"
#include "resources/key_pad_tables.h"
#include "shell/bevel.h"
#include "shell/drawing_objects.h"
#include "shell/tool_tips.h"

namespace numora {
namespace {

// With TextShowMnemonic an & in a text is not drawn but underlines the letter after it.
constexpr int kPlainFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

bool UsesDigitFont(int code) {
  return KeyDigit(code) >= 0 || code == kKeyDivide || code == kKeyMultiply ||
         code == kKeySubtract || code == kKeyAdd;
}

const KeyShades& ShadesFor(int code, const PadColours& colours) {
  if (code == kKeyF) return colours.gold;
  if (code == kKeyG) return colours.blue;
  return colours.gray;
}

QString Text(int number) {
  return QString::fromUtf8(LoadText(number));
}

}  // namespace

// Integer division: for keys 35 high a raised face gets bevel 5 and shift 0, a pressed one bevel 3
// and shift 5.
KeyFaceMetrics FaceMetrics(bool pressed, int keyHeight) {
  if (pressed) return {keyHeight / 10, keyHeight / 7};
  return {keyHeight / 7, 0};
}

// The tighter of the two looks decides. A key 50 wide and 35 high leaves 50 - 0 - 10 = 40 raised
// and 50 - 5 - 6 = 39 pressed, so 39 is returned.
int KeyTextRoom(int keyWidth, int keyHeight) {
  int room = keyWidth;
  for (const bool pressed : {false, true}) {
    const KeyFaceMetrics m = FaceMetrics(pressed, keyHeight);
    room = std::min(room, keyWidth - m.shift - 2 * m.bevel);
  }
  return room;
}

bool UsesKeyFont(int code) {
  return IsKeyCode(code) && !UsesDigitFont(code) && code != kKeyEnter && code != kKeyPoint &&
         code != kKeySigmaPlus;
}

// The stacked form is tested for height only, the word for height and width; ENT is returned
// unmeasured when neither fits.
QString EnterKeyText(const QFontMetrics& metrics, const QSize& face) {
  const QRect box(0, 0, face.width(), face.height());
  const QString stacked = "E\nN\nT\nE\nR";
  if (metrics.boundingRect(box, Qt::AlignHCenter, stacked).height() <= face.height())
    return stacked;
  const QRect word = metrics.boundingRect(box, Qt::AlignHCenter, "Enter");
  if (word.height() <= face.height() && word.width() <= face.width()) return "Enter";
  return "ENT";
}

KeyButton::KeyButton(int code, DrawingObjects& objects, QWidget* parent)
    : QAbstractButton(parent), code_(code), objects_(objects) {
  setObjectName(QString("key%1").arg(code));
  setAccessibleName(QString::fromUtf8(Tr(resources::SpokenNameOf(code))));
  setToolTip(ToolTipOf(code));
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // setText makes a shortcut from an & in the label, so the clearing below has to come after it.
  setText(Text(KeyLabelText(code)));
  // The underlined letter names the key's PC key in the keyboard map; Alt with that letter
  // belongs to the menu bar, so the button keeps no shortcut of its own.
  setShortcut(QKeySequence());
  // A mouse press takes the key over from a pressed look the timer would end.
  connect(this, &QAbstractButton::pressed, this, [this] {
    pressedLook_.stop();
    emit lookChanged(true);
  });
  connect(this, &QAbstractButton::released, this, [this] { emit lookChanged(false); });
  pressedLook_.setSingleShot(true);
  // setDown emits no signal, so the end of a timed look goes unannounced.
  connect(&pressedLook_, &QTimer::timeout, this, [this] {
    setDown(false);
    update();
  });
}

void KeyButton::ShowPressedFor(int milliseconds) {
  if (isDown() && !pressedLook_.isActive()) return;  // held by the mouse
  setDown(true);
  update();
  // Starting a running timer begins its time again, so a second call lengthens the look.
  pressedLook_.start(milliseconds);
}

void KeyButton::ShowPressed(bool down, bool paintNow) {
  // A timed look is ended first and the key counts as up from here on. ShowPressed(true) therefore
  // still emits lookChanged(true), while ShowPressed(false) returns at the next test without a
  // signal, just as the timed press gave none.
  if (pressedLook_.isActive()) {
    pressedLook_.stop();
    setDown(false);
  }
  if (isDown() == down) return;
  setDown(down);
  if (paintNow) repaint();
  emit lookChanged(down);
}

QString KeyButton::FaceText() const {
  const PadFonts& fonts = objects_.Fonts();
  QString face = text();
  if (objects_.Kind().twoColour && code_ == kKeyF) face = Text(kTextPlainFFace);
  if (objects_.Kind().twoColour && code_ == kKeyG) face = Text(kTextPlainGFace);
  if (code_ == kKeySigmaPlus) face = SigmaPlusKeyText(fonts);
  // Tiny key fonts are hard to read in lower case.
  if (QFontMetrics(fonts.key).height() < 8) face = face.toUpper();
  return face;
}

void KeyButton::paintEvent(QPaintEvent*) {
  if (width() == 0 || height() == 0) return;
  objects_.Ensure();
  QPainter painter(this);
  const KeyShades& shades = ShadesFor(code_, objects_.Colours());
  // The bevel comes from the key height in the layout, not from height(), so the taller ENTER key
  // gets the same bevel as the others.
  const KeyFaceMetrics face = FaceMetrics(isDown(), objects_.Layout().keyHeight);
  painter.fillRect(rect(), shades.base);
  if (isDown())
    DrawBevel(painter, rect(), face.bevel, shades.dark, shades.light);
  else
    DrawBevel(painter, rect(), face.bevel, shades.light, shades.dark);
  // Only the left and top edges move, so centred text moves by about half the shift.
  DrawText(painter, rect().adjusted(face.shift, face.shift, 0, 0), face.shift);
}

void KeyButton::DrawSplit(QPainter& painter, const QRect& area, const QFont& leftFont,
                          const QString& left, const QFont& rightFont, const QString& right,
                          Qt::Alignment rightAlignment) {
  // The two texts meet at the middle of the area, and an odd pixel goes to the right: 41 pixels
  // split into 20 and 21.
  QRect leftHalf = area;
  leftHalf.setWidth(area.width() / 2);
  QRect rightHalf = area;
  rightHalf.setLeft(leftHalf.right() + 1);
  painter.setFont(leftFont);
  painter.drawText(leftHalf, kPlainFlags | Qt::AlignRight | Qt::AlignVCenter, left);
  painter.setFont(rightFont);
  painter.drawText(rightHalf, kPlainFlags | rightAlignment, right);
}

void KeyButton::DrawText(QPainter& painter, QRect area, int shift) {
  const PadFonts& fonts = objects_.Fonts();
  const QString face = FaceText();
  painter.setPen(Qt::black);
  painter.setFont(fonts.key);
  switch (code_) {
    case kKeyPower:  // y with the x raised as an exponent
      DrawSplit(painter, area, fonts.key, face.left(2), fonts.legend, "x",
                Qt::AlignLeft | Qt::AlignTop);
      return;
    case kKeyDeltaPercent:
      // Without a usable sign the switch is left, and the text from FaceText is drawn in the key
      // font at the end.
      if (fonts.keySigns == SignEncoding::None) break;
      DrawSplit(painter, area, fonts.symbolKey, "&" + SignText(fonts.keySigns, Sign::Delta),
                fonts.key, "%", Qt::AlignLeft | Qt::AlignVCenter);
      return;
    case kKeyRollDown:
      if (fonts.legendSigns == SignEncoding::None) break;
      DrawSplit(painter, area, fonts.key, "R", fonts.symbolLegend,
                " &" + SignText(fonts.legendSigns, Sign::DownArrow),
                Qt::AlignLeft | Qt::AlignVCenter);
      return;
    case kKeyEnter: {
      const QString enter = EnterKeyText(painter.fontMetrics(), size());
      const QRect box = painter.fontMetrics().boundingRect(rect(), Qt::AlignHCenter, enter);
      // The area is already moved by shift. Centring halves a move of the left edge, so adding
      // shift again moves the text right by the full amount, as far as it moves down.
      area.setLeft(area.left() + shift);
      area.setTop(area.top() + (height() - box.height()) / 2);
      painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, enter);
      return;
    }
    case kKeyPoint: {  // a filled dot instead of a character
      const int r = std::min(height(), width()) / 7;
      const QPoint centre(width() / 2, height() / 2);
      painter.setBrush(Qt::black);
      // For a key 50 wide and 35 high r is 5 and the dot 10 across; using r - shift moves it right
      // and down without resizing it.
      painter.drawEllipse(QRect(centre.x() - (r - shift), centre.y() - (r - shift), 2 * r, 2 * r));
      return;
    }
    case kKeySigmaPlus:
      painter.setFont(fonts.symbolKey);
      break;
    case kKeyF:
    case kKeyG:
      if (!objects_.Kind().twoColour) painter.setPen(Qt::white);
      break;
    default:
      if (UsesDigitFont(code_)) painter.setFont(fonts.digit);
      break;
  }
  painter.drawText(area, kPlainFlags | Qt::AlignCenter, face);
}

}  // namespace numora
