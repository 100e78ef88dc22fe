// The colours and the six fonts the calculator window draws with. Fonts are fitted to the
// current layout so that the longest legends and key texts fit; everything is made lazily by
// the first painter that needs it and dropped while the calculator is not the active program.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

#include "shell/layout.h"

class QScreen;

namespace numora {

// What the screen can show: two colours only, or few colours on a small screen.
struct ScreenKind {
  bool twoColour = false;
  bool small = false;
};
ScreenKind ScreenKindOf(const QScreen* screen);

struct KeyShades {
  QColor base, light, dark;
};

struct PadColours {
  QColor background;
  KeyShades gold, blue, gray;
  QColor fLegend, gLegend;
};
PadColours ChoosePadColours(ScreenKind kind);

// The faces asked for: one for every ordinary text, one for the Greek and arrow signs.
struct FontFaces {
  QString requested = "Arial";
  QString symbol = "Symbol";
};

// How a face writes the Greek and arrow signs: at their own code points, at the letters of
// a symbol-encoded face (S for Σ, D for Δ ...), or not at all.
enum class SignEncoding { None, Unicode, SymbolLetters };
enum class Sign { Sigma, Delta, Root, DownArrow, Minus };
// The text that draws the sign in a face of that encoding (empty for None).
QString SignText(SignEncoding encoding, Sign sign);
// Which encoding the face the font resolves to offers for Σ, Δ, √ and ↓.
SignEncoding SignEncodingOf(const QFont& font);

struct PadFonts {
  QFont legend;        // f and g legends, the exponent on the y^x key
  QFont small;         // section labels, the exponent of e^x, the annunciators
  QFont key;           // key faces
  QFont digit;         // digit and operator keys, the display's starting size
  QFont symbolKey;     // Σ+ and Δ%
  QFont symbolLegend;  // Σ, Σ−, √, Δ legends and the arrow of R↓
  SignEncoding keySigns = SignEncoding::None;     // how the symbol key font draws Σ and Δ
  SignEncoding legendSigns = SignEncoding::None;  // how the symbol legend font draws its signs
  QString faceUsed;                               // the face the system gave for the legend font
  QString symbolFaceName;  // the face the system gave for the symbol key font
};

// The pixel height asked for the key font, from the height of a key.
int KeyFontPixelHeight(int keyHeight);
// A font of the face whose line height (ascent plus descent) is at most the given pixels.
QFont FontWithCellHeight(const QFont& pattern, int cellHeight);

// The largest pixel size from `largest` down to `smallest` at which `fits` holds (`smallest`
// when none does), as a scan down from `largest` would find it for a `fits` that holds below
// some size. Each size tried loads the face anew at that size, with its glyphs' metrics, so
// the search starts from `estimate` (the size the texts' proportions give) and then steps by
// one pixel: two sizes are usually tried instead of every size on the way down.
int LargestFittingPixelSize(int largest, int smallest, int estimate,
                            const std::function<bool(int)>& fits);
// The estimate for a size whose measure grows in proportion to it: `measured` at `pixels`,
// `room` to fill.
int ProportionalPixelSize(int pixels, double measured, double room);

// The texts a key or legend shows with the symbol fonts as they are: Greek signs when the
// face has them, worded texts otherwise.
QString SigmaPlusKeyText(const PadFonts& fonts);

// Fits the six fonts to the layout. The key font is fitted to the widest key texts, among
// them the Σ+ key's text as it was shown so far.
PadFonts CreatePadFonts(const PadLayout& layout, const FontFaces& faces,
                        const QString& sigmaKeyText);

class DrawingObjects {
 public:
  explicit DrawingObjects(ScreenKind kind, FontFaces faces = {});

  // A new client size: the fonts are fitted anew (only when they exist).
  void SetLayout(const PadLayout& layout);
  // Called by every painter: makes the colours and fonts when they do not exist.
  void Ensure();
  // Called when the calculator is deactivated and when the window goes.
  void Drop();
  bool Created() const { return created_; }

  const PadLayout& Layout() const { return layout_; }
  const PadColours& Colours() const { return colours_; }
  const PadFonts& Fonts() const { return fonts_; }
  ScreenKind Kind() const { return kind_; }
  const FontFaces& Faces() const { return faces_; }
  void SetFaces(const FontFaces& faces);

 private:
  ScreenKind kind_;
  FontFaces faces_;
  PadLayout layout_;
  PadColours colours_;
  PadFonts fonts_;
  bool created_ = false;
};

}  // namespace numora
