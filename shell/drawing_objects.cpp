#include "shell/drawing_objects.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QScreen>
#include <QStringList>

#include <cmath>

#include "engine/key_codes.h"
#include "engine/texts.h"
#include "shell/key_button.h"

namespace numora {
namespace {

QString Text(int number) {
  return QString::fromUtf8(LoadText(number));
}

// The text as it is measured: the '&' that marks the underlined letter takes no room.
QString WithoutMnemonic(QString text) {
  return text.remove('&');
}

bool AllFit(const QFont& font, const QStringList& texts, int width) {
  const QFontMetrics metrics(font);
  for (const QString& text : texts)
    if (metrics.horizontalAdvance(WithoutMnemonic(text)) > width) return false;
  return true;
}

int WidestAdvance(const QFont& font, const QStringList& texts) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& text : texts)
    widest = std::max(widest, metrics.horizontalAdvance(WithoutMnemonic(text)));
  return widest;
}

// The largest font up to the height asked at which every text fits the width; at 3 pixels or
// less the font is taken as it is and the texts are clipped.
QFont FitToWidth(QFont font, int pixelHeight, const QStringList& texts, int width) {
  constexpr int kSmallest = 3;
  const int largest = std::max(pixelHeight, 1);
  if (largest <= kSmallest) {
    font.setPixelSize(largest);
    return font;
  }
  font.setPixelSize(largest);
  const int widest = WidestAdvance(font, texts);
  if (widest <= width) return font;
  const int estimate = ProportionalPixelSize(largest, widest, width);
  font.setPixelSize(LargestFittingPixelSize(largest - 1, kSmallest, estimate, [&](int pixels) {
    font.setPixelSize(pixels);
    return AllFit(font, texts, width);
  }));
  return font;
}

QFont FaceFont(const QString& face) {
  QFont font(face);
  font.setStyleStrategy(QFont::PreferQuality);
  return font;
}

// A font without a face of its own: the system's ordinary face at the height and weight given.
QFont PlainFont(int cellHeight, int weight) {
  QFont font;
  font.setWeight(static_cast<QFont::Weight>(weight));
  return FontWithCellHeight(font, cellHeight);
}

}  // namespace

ScreenKind ScreenKindOf(const QScreen* screen) {
  ScreenKind kind;
  if (!screen) return kind;
  kind.twoColour = screen->depth() <= 1;
  kind.small = screen->geometry().width() <= 640 && screen->depth() < 8;
  return kind;
}

PadColours ChoosePadColours(ScreenKind kind) {
  PadColours c;
  if (kind.twoColour) {
    const QColor black(0, 0, 0), white(255, 255, 255), middle(128, 128, 128);
    c.background = black;
    c.gold = {white, middle, black};
    c.blue = {white, middle, black};
    c.gray = {white, middle, black};
    c.fLegend = white;
    c.gLegend = white;
    return c;
  }
  // Small screens with few colours cannot show the dark shades: they become black.
  auto dark = [&kind](QColor shade) { return kind.small ? QColor(0, 0, 0) : shade; };
  c.background = QColor(127, 127, 127);
  c.gold = {QColor(128, 128, 0), QColor(255, 255, 0), dark(QColor(64, 64, 0))};
  c.blue = {QColor(0, 0, 128), QColor(0, 0, 255), dark(QColor(0, 0, 64))};
  c.gray = {QColor(192, 192, 192), QColor(255, 255, 255), dark(QColor(64, 64, 64))};
  c.fLegend = QColor(255, 255, 0);
  c.gLegend = QColor(30, 0, 255);
  return c;
}

int KeyFontPixelHeight(int keyHeight) {
  if (keyHeight >= 16) return 4 * keyHeight / 8;
  if (keyHeight >= 11) return 7 * keyHeight / 8;
  return keyHeight;
}

QString SignText(SignEncoding encoding, Sign sign) {
  // Code points of the signs, and the letters a symbol-encoded face draws them at.
  static constexpr char16_t kUnicode[] = {u'\u03A3', u'\u0394', u'\u221A', u'\u2193', u'\u2212'};
  static constexpr char16_t kLetters[] = {u'S', u'D', u'\u00D6', u'\u00AF', u'-'};
  const auto index = static_cast<size_t>(sign);
  switch (encoding) {
    case SignEncoding::Unicode:
      return QString(QChar(kUnicode[index]));
    case SignEncoding::SymbolLetters:
      return QString(QChar(kLetters[index]));
    default:
      return {};
  }
}

SignEncoding SignEncodingOf(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return SignEncoding::None;
  auto hasAll = [&raw](SignEncoding encoding) {
    for (Sign sign : {Sign::Sigma, Sign::Delta, Sign::Root, Sign::DownArrow})
      if (!raw.supportsCharacter(SignText(encoding, sign)[0])) return false;
    return true;
  };
  if (hasAll(SignEncoding::Unicode)) return SignEncoding::Unicode;
  // A symbol-encoded face has no Greek code points; it draws the signs at Latin letters.
  const bool symbolFace =
      QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Symbol);
  if (symbolFace && hasAll(SignEncoding::SymbolLetters)) return SignEncoding::SymbolLetters;
  return SignEncoding::None;
}

QFont FontWithCellHeight(const QFont& pattern, int cellHeight) {
  QFont font = pattern;
  const int largest = std::max(cellHeight, 1);
  font.setPixelSize(largest);
  const int height = QFontMetrics(font).height();
  if (height <= cellHeight) return font;
  const int estimate = ProportionalPixelSize(largest, height, cellHeight);
  font.setPixelSize(LargestFittingPixelSize(largest - 1, 1, estimate, [&](int pixels) {
    font.setPixelSize(pixels);
    return QFontMetrics(font).height() <= cellHeight;
  }));
  return font;
}

int LargestFittingPixelSize(int largest, int smallest, int estimate,
                            const std::function<bool(int)>& fits) {
  if (largest <= smallest) return largest;
  int pixels = std::clamp(estimate, smallest, largest);
  if (fits(pixels)) {
    while (pixels < largest && fits(pixels + 1)) ++pixels;
    return pixels;
  }
  while (pixels > smallest && !fits(--pixels)) {
  }
  return pixels;
}

int ProportionalPixelSize(int pixels, double measured, double room) {
  if (measured <= 0) return pixels;
  // Rounded to the nearest size: measures are whole pixels, so the proportion is off by a
  // fraction either way.
  return static_cast<int>(std::lround(pixels * room / measured));
}

QString SigmaPlusKeyText(const PadFonts& fonts) {
  if (fonts.keySigns == SignEncoding::None) return Text(kTextWordedSigmaPlus);
  return SignText(fonts.keySigns, Sign::Sigma) + "+";
}

PadFonts CreatePadFonts(const PadLayout& layout, const FontFaces& faces,
                        const QString& sigmaKeyText) {
  PadFonts f;
  // Legends: as high as their strip, narrowed until the widest ones fit a key's width.
  const QRect legend = FLegendRect(layout, kKeyN);
  f.legend = FitToWidth(
      FaceFont(faces.requested), legend.height(),
      {Text(FLegendText(kKeyN)), Text(FLegendText(kKeyEnter)), Text(FLegendText(kKeyPower))},
      legend.width());
  f.faceUsed = QFontInfo(f.legend).family();
  const QFont usedFace = FaceFont(f.faceUsed);
  const int legendHeight = QFontMetrics(f.legend).height();
  f.small = FontWithCellHeight(usedFace, legendHeight * 9 / 10);

  // Key faces: taller keys get a smaller share of their height, so that texts keep room.
  const int k = layout.keyHeight;
  // Every face drawn in the key font is measured, not only the usual widest three: a face
  // such as X<->Y is wider than those in many fonts and would cross its key's bevels.
  QStringList keyTexts = {sigmaKeyText};
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code)
    if (UsesKeyFont(code)) keyTexts << Text(KeyLabelText(code));
  f.key = FitToWidth(usedFace, KeyFontPixelHeight(k), keyTexts, KeyTextRoom(layout.keyWidth, k));
  f.digit = FontWithCellHeight(usedFace, k * 90 / 100);
  const int keyHeight = QFontMetrics(f.key).height();
  const int digitHeight = QFontMetrics(f.digit).height();

  // The symbol fonts: the face asked for when it has the signs, else the ordinary face with
  // worded texts in their place.
  QFont symbol = FaceFont(faces.symbol);
  symbol.setWeight(f.digit.weight());
  f.symbolKey = FontWithCellHeight(symbol, digitHeight * 9 / 10);
  f.keySigns = SignEncodingOf(f.symbolKey);
  if (f.keySigns == SignEncoding::None) f.symbolKey = PlainFont(keyHeight, f.key.weight());
  f.symbolFaceName = QFontInfo(f.symbolKey).family();

  symbol.setWeight(f.legend.weight());
  f.symbolLegend = FontWithCellHeight(symbol, legendHeight);
  f.legendSigns = SignEncodingOf(f.symbolLegend);
  if (f.legendSigns == SignEncoding::None)
    f.symbolLegend = PlainFont(legendHeight, f.legend.weight());
  return f;
}

DrawingObjects::DrawingObjects(ScreenKind kind, FontFaces faces)
    : kind_(kind), faces_(std::move(faces)) {
  fonts_.keySigns = SignEncoding::Unicode;  // key 49 starts with its own text, Σ+
}

void DrawingObjects::SetLayout(const PadLayout& layout) {
  layout_ = layout;
  if (created_) fonts_ = CreatePadFonts(layout_, faces_, SigmaPlusKeyText(fonts_));
}

void DrawingObjects::SetFaces(const FontFaces& faces) {
  faces_ = faces;
  if (created_) fonts_ = CreatePadFonts(layout_, faces_, SigmaPlusKeyText(fonts_));
}

void DrawingObjects::Ensure() {
  if (created_) return;
  colours_ = ChoosePadColours(kind_);
  fonts_ = CreatePadFonts(layout_, faces_, SigmaPlusKeyText(fonts_));
  created_ = true;
}

void DrawingObjects::Drop() {
  if (!created_) return;
  // The faces the system gave outlive the fonts: the settings keep them.
  PadFonts kept;
  kept.keySigns = fonts_.keySigns;
  kept.faceUsed = fonts_.faceUsed;
  kept.symbolFaceName = fonts_.symbolFaceName;
  fonts_ = kept;
  colours_ = PadColours();
  created_ = false;
}

}  // namespace numora
