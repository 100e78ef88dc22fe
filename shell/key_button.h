// One key of the pad: a push button that draws its own face (gold f, blue g, gray others;
// raised when up, sunken with its text shifted when pressed).
#pragma once

#include <QAbstractButton>
#include <QTimer>

namespace numora {

class DrawingObjects;

// The bevel and the text shift of a key face, from the height of the keys.
struct KeyFaceMetrics {
  int bevel;
  int shift;
};
KeyFaceMetrics FaceMetrics(bool pressed, int keyHeight);
// The width a face text may take on a key, raised or pressed, without touching the bevels:
// the text is centred in the key less its shift, between the bevels.
int KeyTextRoom(int keyWidth, int keyHeight);
// Whether a key's face is drawn in the key font (not the digit or symbol font, not the
// stacked ENTER text or the dot of the point key).
bool UsesKeyFont(int code);

// The text drawn on the ENTER key: five stacked letters when they fit its height, else the
// word, else the short form.
QString EnterKeyText(const QFontMetrics& metrics, const QSize& face);

class KeyButton final : public QAbstractButton {
  Q_OBJECT

 public:
  KeyButton(int code, DrawingObjects& objects, QWidget* parent);

  int Code() const { return code_; }
  // The text of the face as it would be drawn now.
  QString FaceText() const;
  // Shows the key pressed or released without a click (keyboard keys and program keys);
  // paintNow draws the new face before returning. A look shown by ShowPressedFor gives way.
  void ShowPressed(bool down, bool paintNow);
  // Shows the pressed face for a moment (a typed key): a timer brings the raised face back,
  // so nothing waits meanwhile. The look only: lookChanged is not emitted.
  void ShowPressedFor(int milliseconds);

 signals:
  // The key went down or came up, by the mouse or through ShowPressed.
  void lookChanged(bool down);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawText(QPainter& painter, QRect area, int shift);
  void DrawSplit(QPainter& painter, const QRect& area, const QFont& leftFont, const QString& left,
                 const QFont& rightFont, const QString& right, Qt::Alignment rightAlignment);

  int code_;
  DrawingObjects& objects_;
  QTimer pressedLook_;  // ends the face shown by ShowPressedFor
};

}  // namespace numora
