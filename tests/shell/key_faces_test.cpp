// The faces of the keys: raised and pressed bevels and text shifts, the ENTER text choice,
// the SST key's program preview, and the names screen readers give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include <QMenuBar>
#include <QSignalSpy>

#include "engine/key_codes.h"
#include "engine/machine_state.h"
#include "shell/legend_label.h"
#include "shell/step_preview.h"
#include "window_fixture.h"

namespace numora {
namespace {

// Checks the size and text functions of the key faces directly, then the keys of a real window
// through simulated presses and grabbed pixels. The window tests share a fixture that holds the
// engine: pressing SST reads program memory, counter and prefix to fill the display, and releasing
// it lets the key act, so the engine must be set up before each press. The painting test judges
// pictures by brightness and not against stored images, so it does not depend on exact colours.
TEST(KeyFaceMetrics, PressedKeysThinTheBevelAndShiftTheText) {
  EXPECT_EQ(FaceMetrics(false, 24).bevel, 3);
  EXPECT_EQ(FaceMetrics(false, 24).shift, 0);
  EXPECT_EQ(FaceMetrics(true, 24).bevel, 2);
  EXPECT_EQ(FaceMetrics(true, 24).shift, 3);
  EXPECT_EQ(FaceMetrics(true, 70).bevel, 7);
  EXPECT_EQ(FaceMetrics(true, 70).shift, 10);
}

// The root legend's bar meets the sign's stroke at its top and covers the x, at the sizes of
// a window at scale 1 and 2 and of a large window.
TEST(RootLegend, TheBarJoinsTheSignAndCoversTheRadicand) {
  for (const int pixels : {12, 24, 40}) {
    QFont sign("DejaVu Sans"), radicand("DejaVu Sans");
    sign.setPixelSize(pixels);
    radicand.setPixelSize(pixels);
    const int width = pixels * 5, height = pixels * 2;
    const RootLegend legend =
        LayOutRootLegend(sign, QString(QChar(0x221A)), radicand, width, height);
    EXPECT_LE(std::abs(legend.bar.p1().x() - legend.signInk.right()), 1) << pixels;
    EXPECT_LE(std::abs(legend.bar.p1().y() - std::max(1, legend.signInk.top())), 1) << pixels;
    EXPECT_GE(legend.bar.p1().y(), 0) << pixels;
    const int radicandEnd =
        legend.radicandAt.x() + QFontMetrics(radicand).horizontalAdvance(QStringLiteral(" x"));
    EXPECT_GE(legend.bar.p2().x(), radicandEnd) << pixels;
  }
}

TEST(EnterKey, StackedLettersThenTheWordThenTheShortForm) {
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  const QFontMetrics m(font);
  // Sizes are built from the font's own measures, so the choices hold even if another font is
  // substituted. Six lines leave room for the five stacked letters; three do not.
  const int line = m.height();
  EXPECT_EQ(EnterKeyText(m, QSize(40, 6 * line)), "E\nN\nT\nE\nR");
  EXPECT_EQ(EnterKeyText(m, QSize(m.horizontalAdvance("Enter") + 4, 3 * line)), "Enter");
  // Two pixels narrower than the word forces the short form; the next case is wide enough but
  // lower than one line of text.
  EXPECT_EQ(EnterKeyText(m, QSize(m.horizontalAdvance("Enter") - 2, 3 * line)), "ENT");
  EXPECT_EQ(EnterKeyText(m, QSize(80, line - 2)), "ENT");
}

using KeyFaces = test::WindowTest;

TEST_F(KeyFaces, MousePressShowsThePressedFaceUntilRelease) {
  QSignalSpy looks(&key(kKeyPV), &KeyButton::lookChanged);
  QTest::mousePress(&key(kKeyPV), Qt::LeftButton);
  EXPECT_TRUE(key(kKeyPV).isDown());
  key(kKeyPV).grab();  // the pressed face paints
  QTest::mouseRelease(&key(kKeyPV), Qt::LeftButton);
  EXPECT_FALSE(key(kKeyPV).isDown());
  // One change for the press and one for the release; the signal's first argument is the down
  // state.
  ASSERT_EQ(looks.count(), 2);
  EXPECT_TRUE(looks[0][0].toBool());
  EXPECT_FALSE(looks[1][0].toBool());
}

TEST_F(KeyFaces, HoldingSstShowsTheStepAtTheProgramCounter) {
  engine.machine.prog[1] = 17;                           // 7
  engine.machine.prog[2] = (42 << 8) | 18;               // f 8
  engine.machine.prog[3] = (44 << 16) | (40 << 8) | 28;  // STO + 5
  engine.machine.pc = 0;
  QTest::mousePress(&key(kKeySst), Qt::LeftButton);
  EXPECT_EQ(DisplayText(), " 01 -            7");
  QTest::mouseRelease(&key(kKeySst), Qt::LeftButton);
  EXPECT_NE(DisplayText(), " 01 -            7");  // X again, then the step ran

  engine.machine.pc = 2;
  engine.state.pending.prefix = kPrefixG;  // g SST (BST) shows the step before
  QTest::mousePress(&key(kKeySst), Qt::LeftButton);
  EXPECT_EQ(DisplayText(), " 01 -            7");
  QTest::mouseRelease(&key(kKeySst), Qt::LeftButton);

  engine.machine.pc = 0;
  engine.state.pending.prefix = kPrefixG;  // from 0 it shows the last step
  QTest::mousePress(&key(kKeySst), Qt::LeftButton);
  EXPECT_EQ(DisplayText(), " 03 - 44, 40    5");
  QTest::mouseRelease(&key(kKeySst), Qt::LeftButton);
}

TEST(StepLines, NoPreviewAfterF) {
  Engine e;
  e.state.pending.prefix = kPrefixF;
  EXPECT_FALSE(PreviewStepNumber(e).has_value());
  e.state.pending.prefix = kPrefixNone;
  EXPECT_EQ(PreviewStepNumber(e).value_or(-1), 1);
}

TEST_F(KeyFaces, EveryKeyAndLegendHasASpokenName) {
  for (KeyButton* button : face().Pad().Keys())
    EXPECT_FALSE(button->accessibleName().isEmpty()) << button->Code();
  for (LegendLabel* label : face().Pad().Labels())
    EXPECT_FALSE(label->accessibleName().isEmpty()) << label->Control();
  EXPECT_EQ(face().Pad().FindLabel(GLegendText(kKeyPower))->accessibleName(), "Raiz quadrada");
  EXPECT_EQ(key(kKeyEnter).accessibleName(), "Entrar");
  EXPECT_EQ(face().Display().accessibleName(), "Visor");
}

// What a raised key's face shows: a light bevel at the top left, a dark one at the bottom
// right, and text on the face between them (pixels that stand out from the face's colour).
void ExpectRaisedFaceWithText(KeyButton& button, const QSize& client) {
  const QImage image = button.grab().toImage();
  ASSERT_FALSE(image.isNull());
  const int w = image.width();
  const int h = image.height();
  const int topLeft = qGray(image.pixel(0, 0));
  const int bottomRight = qGray(image.pixel(w - 1, h - 1));
  EXPECT_GT(topLeft, bottomRight) << "key " << button.Code() << " at " << client.width() << "x"
                                  << client.height() << ": no raised bevel";
  // Leaves out an eighth on each side to keep the bevels from counting as text: a width of 80
  // gives columns 10 to 69.
  const QRect inner(w / 8, h / 8, w - w / 4, h - h / 4);
  std::map<QRgb, int> counts;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) ++counts[image.pixel(x, y)];
  // The commonest colour inside is taken as the face, which holds as long as the text covers less
  // than the background.
  const QRgb faceColour =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  int textPixels = 0;
  // Pixels count as text when over 40 grey levels from the face, lighter or darker: for a face of
  // 192, below 152 or above 232.
  for (const auto& [colour, count] : counts)
    if (std::abs(qGray(colour) - qGray(faceColour)) > 40) textPixels += count;
  EXPECT_GE(textPixels, 2) << "key " << button.Code() << " at " << client.width() << "x"
                           << client.height() << ": no text on the face";
}

TEST_F(KeyFaces, EveryFacePaintsAtSmallAndLargeSizes) {
  for (const QSize size :
       {window.minimumSize() - QSize(0, window.menuBar()->height()), QSize(1600, 1000)}) {
    SetClientSize(size);
    for (KeyButton* button : face().Pad().Keys()) ExpectRaisedFaceWithText(*button, size);
  }
}

}  // namespace
}  // namespace numora
