// Colours and fonts of the calculator face: the key font rule, the fitting of legends and
// key texts, the symbol face and its worded fallback, and the lazy lifecycle.
#include <gtest/gtest.h>

#include <QApplicationStateChangeEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>

#include "engine/key_codes.h"
#include "engine/texts.h"
#include "shell/drawing_objects.h"
#include "shell/key_button.h"
#include "shell/legend_label.h"
#include "tests/support/case_name.h"
#include "window_fixture.h"

namespace numora {
namespace {

// Checks how the calculator's drawing resources are chosen, from plain size rules up to what the
// widgets show. The first tests call the free functions for key font height, colours, fitted fonts
// and signs directly, with layouts computed for several window sizes. The later ones go through
// the window's shared drawing objects: faces are set, Ensure makes the fonts, and the keys and
// labels then give their texts from them. The last tests follow those objects as they are dropped,
// made again and resized, and read key texts at a tiny and a normal size.
struct KeyFontCase {
  const char* name;
  int keyHeight;
  int pixels;
};

class KeyFontRule : public ::testing::TestWithParam<KeyFontCase> {};

TEST_P(KeyFontRule, AsksHalfTheHeightOfTallKeysAndMostOfSmallOnes) {
  EXPECT_EQ(KeyFontPixelHeight(GetParam().keyHeight), GetParam().pixels);
}

// From 16 up the answer is half the height rounded down, so 47 gives 23. From 11 to 15 it is the
// height less two, and 10 keeps its full height. Heights 15 and 16 sit on either side of the
// switch, where the font drops from 13 to 8 pixels.
INSTANTIATE_TEST_SUITE_P(
    KeyHeights, KeyFontRule,
    ::testing::Values(KeyFontCase{"Height15", 15, 13}, KeyFontCase{"Height16", 16, 8},
                      KeyFontCase{"Height14", 14, 12}, KeyFontCase{"Height11", 11, 9},
                      KeyFontCase{"Height10", 10, 10}, KeyFontCase{"Height24", 24, 12},
                      KeyFontCase{"Height47", 47, 23}),
    numora::test::CaseName());

TEST(PadColours, ShadesFollowTheScreen) {
  const PadColours colour = ChoosePadColours({});
  EXPECT_EQ(colour.background, QColor(127, 127, 127));
  EXPECT_EQ(colour.gold.dark, QColor(64, 64, 0));
  EXPECT_EQ(colour.gLegend, QColor(30, 0, 255));

  // A 640 x 480 screen with 16 colours: the dark shades are black.
  const PadColours small = ChoosePadColours({false, true});
  EXPECT_EQ(small.gold.dark, QColor(0, 0, 0));
  EXPECT_EQ(small.blue.dark, QColor(0, 0, 0));
  EXPECT_EQ(small.gray.dark, QColor(0, 0, 0));
  EXPECT_EQ(small.gold.light, QColor(255, 255, 0));

  // The first flag asks for monochrome, the second for the small 16-colour screen; here both
  // legend colours turn white on black.
  const PadColours mono = ChoosePadColours({true, false});
  EXPECT_EQ(mono.background, QColor(0, 0, 0));
  EXPECT_EQ(mono.fLegend, QColor(255, 255, 255));
  EXPECT_EQ(mono.gLegend, QColor(255, 255, 255));
}

// The ampersand only marks the mnemonic and is not drawn, so it must not count towards the width.
// The text is taken by value because remove changes it in place.
int Width(const QFont& font, QString text) {
  return QFontMetrics(font).horizontalAdvance(text.remove('&'));
}

TEST(PadFonts, LegendsAndKeyTextsFitTheirWidths) {
  for (const QSize size : {QSize(400, 300), QSize(288, 172), QSize(1200, 675)}) {
    const PadLayout l = ComputeLayout(size.width(), size.height());
    const PadFonts f = CreatePadFonts(l, {}, "S&UM +");
    const QRect legend = FLegendRect(l, kKeyN);
    // Widths are checked only above 3 pixels: a search that finds no fitting size still answers
    // its smallest one, so text at the floor may be too wide.
    if (f.legend.pixelSize() > 3) {
      EXPECT_LE(Width(f.legend, "PREFIX"), legend.width()) << size.width();
      EXPECT_LE(Width(f.legend, "AMORT"), legend.width()) << size.width();
      EXPECT_LE(f.legend.pixelSize(), legend.height());
    }
    // Every face in the key font stays off the bevels, raised and pressed: X<->Y too.
    const int room = KeyTextRoom(l.keyWidth, l.keyHeight);
    // A bevel takes a seventh of the key height on each side, in whole pixels: a key 47 high loses
    // 6 left and right, 12 in all.
    EXPECT_LE(room, l.keyWidth - 2 * (l.keyHeight / 7));
    if (f.key.pixelSize() > 3) {
      EXPECT_LE(Width(f.key, "S&UM +"), room) << size.width();
      for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code) {
        // Keys drawn in another font are passed over, as their texts say nothing about the fit of
        // this one.
        if (!UsesKeyFont(code)) continue;
        EXPECT_LE(Width(f.key, QString::fromUtf8(LoadText(code))), room)
            << size.width() << " key " << code;
      }
    }
    EXPECT_LE(f.key.pixelSize(), KeyFontPixelHeight(l.keyHeight));
    EXPECT_LE(QFontMetrics(f.digit).height(), l.keyHeight * 90 / 100);
    EXPECT_LE(QFontMetrics(f.small).height(), QFontMetrics(f.legend).height() * 9 / 10);
    EXPECT_FALSE(f.faceUsed.isEmpty());
  }
}

// The search for a font's size answers as a scan down from the largest size would, and from
// a near estimate it loads few sizes: each one tried costs a face loaded at that size.
TEST(PadFonts, TheFittingSizeIsTheLargestThatFitsFoundFromTheEstimate) {
  // The font is replaced by a plain limit: sizes up to fitsUpTo fit, larger ones do not. Estimates
  // lie on, beside and far from the answer, and also outside the range, as 60 and -5 do.
  struct Case {
    int largest, smallest, fitsUpTo, estimate;
  };
  for (const Case& c : {Case{40, 3, 40, 20},
                        {40, 3, 25, 25},
                        {40, 3, 25, 24},
                        {40, 3, 25, 26},
                        {40, 3, 25, 10},
                        {40, 3, 25, 60},
                        {40, 3, 25, -5},
                        {40, 3, 1, 20},
                        {40, 3, 3, 3},
                        {2, 3, 0, 2},
                        {9, 1, 8, 9}}) {
    int tried = 0;
    auto fits = [&](int pixels) {
      ++tried;
      return pixels <= c.fitsUpTo;
    };
    // The slow scan is the reference. With 40, 3 and a limit of 25 it stops at 25; with a limit of
    // 1 it stops at 3, although 3 does not fit. When the largest size, 2, is already below the
    // smallest, 3, the loop never runs and 2 is the answer.
    int scanned = c.largest;
    while (scanned > c.smallest && scanned > c.fitsUpTo) --scanned;
    EXPECT_EQ(LargestFittingPixelSize(c.largest, c.smallest, c.estimate, fits), scanned)
        << c.largest << " " << c.fitsUpTo << " " << c.estimate;
    // The largest size, then one size per pixel between the estimate and the answer, and
    // the size past the answer that shows it is the largest.
    if (c.estimate > c.smallest && c.estimate < c.largest && c.fitsUpTo > c.smallest) {
      // For an estimate of 24 and an answer of 25 this allows 4 tries, where the scan down from 40
      // would need 16. Estimates outside the range and answers at the floor are left out of the
      // bound.
      EXPECT_LE(tried, 3 + std::abs(c.estimate - scanned)) << c.estimate;
    }
  }
}

TEST(PadFonts, EachFittedFontIsTheLargestThatFits) {
  const PadLayout l = ComputeLayout(800, 600);
  const PadFonts f = CreatePadFonts(l, {}, "S+");
  // One pixel more must break the limit; otherwise the search stopped too early.
  QFont larger = f.digit;
  larger.setPixelSize(f.digit.pixelSize() + 1);
  EXPECT_GT(QFontMetrics(larger).height(), l.keyHeight * 90 / 100);
  larger = f.legend;
  larger.setPixelSize(f.legend.pixelSize() + 1);
  const QRect legend = FLegendRect(l, kKeyN);
  bool tooWide = false;
  // The legend font is shared, so a single legend that grows too wide is enough to rule out the
  // larger size. If none does, the larger size must exceed the height of the legend's rectangle.
  for (int code : {kKeyN, kKeyEnter, kKeyPower})
    tooWide |= Width(larger, QString::fromUtf8(LoadText(FLegendText(code)))) > legend.width();
  EXPECT_TRUE(tooWide || larger.pixelSize() > legend.height()) << f.legend.pixelSize();
}

TEST(PadFonts, TheRequestedFaceIsResolvedByTheSystem) {
  const PadFonts f = CreatePadFonts(ComputeLayout(800, 600), {"Arial", "Symbol"}, "S+");
  // Compared with the family Qt resolves, not with the name asked for, so the test also holds
  // where Arial is replaced by another face.
  EXPECT_EQ(f.faceUsed, QFontInfo(QFont("Arial")).family());
  EXPECT_FALSE(f.symbolFaceName.isEmpty());
}

TEST(SymbolSigns, AUnicodeFaceDrawsTheSignsAtTheirCodePoints) {
  EXPECT_EQ(SignEncodingOf(QFont("DejaVu Sans")), SignEncoding::Unicode);
  EXPECT_EQ(SignText(SignEncoding::Unicode, Sign::Sigma), QString::fromUtf8("Σ"));
  EXPECT_EQ(SignText(SignEncoding::SymbolLetters, Sign::Sigma), "S");
  EXPECT_EQ(SignText(SignEncoding::SymbolLetters, Sign::Root), QString(QChar(214)));
  EXPECT_EQ(SignText(SignEncoding::None, Sign::Delta), "");
}

// The test's own face without the signs (printable ASCII only), loaded once.
QString FaceWithoutSigns() {
  // The static is initialised on the first call only, so later calls do not register the font
  // again. If loading fails the family is empty, which the caller must check.
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(NUMORA_PLAIN_FACE);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
  }();
  return family;
}

using SymbolTexts = test::WindowTest;

TEST_F(SymbolTexts, TheSymbolFaceGivesTheGreekSigns) {
  face().Objects().SetFaces({"Arial", "DejaVu Sans"});
  face().Objects().Ensure();
  EXPECT_EQ(key(kKeySigmaPlus).FaceText(), QString::fromUtf8("Σ+"));
  EXPECT_EQ(face().Pad().FindLabel(FLegendText(kKeySst))->ShownText(), QString::fromUtf8("Σ"));
  EXPECT_EQ(face().Pad().FindLabel(GLegendText(kKeySigmaPlus))->ShownText(),
            QString::fromUtf8("Σ−"));
}

TEST_F(SymbolTexts, AFaceWithoutTheSignsGivesTheWordedTexts) {
  const QString plain = FaceWithoutSigns();
  ASSERT_FALSE(plain.isEmpty()) << "cannot load " NUMORA_PLAIN_FACE;
  QFont probe(plain);
  probe.setPixelSize(12);
  // Makes sure first that the face really lacks the signs as Qt sees it; without this, a wrong
  // text below could come from the font rather than from the fallback.
  ASSERT_EQ(SignEncodingOf(probe), SignEncoding::None);
  face().Objects().SetFaces({"Arial", plain});
  face().Objects().Ensure();
  EXPECT_EQ(key(kKeySigmaPlus).FaceText(), "S&UM +");
  EXPECT_EQ(face().Pad().FindLabel(FLegendText(kKeySst))->ShownText(), "STAT");
  EXPECT_EQ(face().Pad().FindLabel(GLegendText(kKeySigmaPlus))->ShownText(), "SUM -");
  EXPECT_EQ(face().Pad().FindLabel(GLegendText(kKeyPower))->ShownText(), "SQRT x");
}

using DrawingLifecycle = test::WindowTest;

TEST_F(DrawingLifecycle, MadeByTheFirstPaintAndDroppedOnDeactivation) {
  face().grab();
  EXPECT_TRUE(face().Objects().Created());
  QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
  // sendEvent delivers the event before it returns, so the objects can be checked at once, without
  // running the event loop.
  QCoreApplication::sendEvent(qApp, &inactive);
  EXPECT_FALSE(face().Objects().Created());
  key(kKeyN).grab();  // any painter makes them again
  EXPECT_TRUE(face().Objects().Created());
  EXPECT_GT(face().Objects().Fonts().key.pixelSize(), 0);
}

TEST_F(DrawingLifecycle, FontsFollowTheSize) {
  face().Objects().Ensure();
  const int small = face().Objects().Fonts().digit.pixelSize();
  // Ensure is not called again after the resize: the larger font must be there without the caller
  // asking for it.
  SetClientSize(QSize(900, 700));
  EXPECT_GT(face().Objects().Fonts().digit.pixelSize(), small);
}

TEST(KeyFaceTexts, TinyKeyFontsShowUpperCaseTexts) {
  for (const QSize size : {QSize(120, 80), QSize(800, 600)}) {
    DrawingObjects objects({});
    objects.SetLayout(ComputeLayout(size.width(), size.height()));
    objects.Ensure();
    KeyButton n(kKeyN, objects, nullptr);
    // The expected case comes from the measured font height, not from the window size, so the test
    // does not depend on how tall a given face turns out. A height of exactly 8 still keeps the
    // lower case.
    const bool tiny = QFontMetrics(objects.Fonts().key).height() < 8;
    EXPECT_EQ(n.FaceText(), tiny ? "&N" : "&n") << size.width();
  }
}

}  // namespace
}  // namespace numora
