// The display window as the engine's display receiver: its four messages, the text limit,
// the exponent field, the annunciator cells and the fitted font.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QSignalSpy>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/machine_state.h"
#include "shell/display_window.h"
#include "shell/drawing_objects.h"
#include "window_fixture.h"

namespace numora {
namespace {

using DisplayReceiver = test::WindowTest;

TEST_F(DisplayReceiver, KeepsWhatTheFourMessagesSend) {
  DisplayWindow& display = face().Display();
  display.SetText(" 12.50");
  EXPECT_STREQ(display.Text(), " 12.50");
  EXPECT_EQ(display.ShowExponent(5, true), 0);
  // The exponent is padded to three digits, with the sign in front and a blank on each side: 5
  // with the negative flag gives " -005 ".
  EXPECT_EQ(ExponentFieldText(display), " -005 ");
  EXPECT_EQ(display.HideExponent(), 0);
  EXPECT_EQ(ExponentFieldText(display), "");
  EXPECT_EQ(display.SetAnnunciators(kAnnF | kAnnPrgm), 0);
  EXPECT_EQ(display.ReportAnnunciators(), kAnnPrgm);  // never f or g
}

// A screen reader reads the display as a text whose value is the reading, and hears each
// change of it.
TEST_F(DisplayReceiver, AScreenReaderReadsTheNumberAndTheAnnunciators) {
  DisplayWindow& display = face().Display();
  // Connected before the first text, so that no announcement is missed by the count below.
  QSignalSpy announced(&display, &DisplayWindow::readingChanged);
  display.SetText(" 12.50");
  display.SetText(" 12.50");  // no change, nothing to announce
  display.SetAnnunciators(kAnnBegin | kAnnC);
  display.ShowExponent(5, true);

  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&display);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::StaticText);
  EXPECT_EQ(spoken->text(QAccessible::Name), "Visor");
  // The reading has a fixed order of number, exponent and annunciators, whatever the order of the
  // calls: the annunciators were sent before the exponent here. The blanks around each part are
  // trimmed to one between them.
  EXPECT_EQ(spoken->text(QAccessible::Value), "12.50 -005 BEGIN C");
  ASSERT_NE(spoken->textInterface(), nullptr);
  EXPECT_EQ(spoken->textInterface()->text(0, 5), "12.50");
  // Four calls but three announcements, because the repeated text changed nothing. Index 2 is
  // therefore the last one.
  ASSERT_EQ(announced.count(), 3);
  EXPECT_EQ(announced.at(0).at(0).toString(), "12.50");
  EXPECT_EQ(announced.at(2).at(0).toString(), "12.50 -005 BEGIN C");
}

TEST_F(DisplayReceiver, ATextOf128CharactersEmptiesTheDisplay) {
  // 127 characters are the longest text kept. One more empties the display instead of being cut to
  // fit.
  face().Display().SetText(std::string(127, '7').c_str());
  EXPECT_EQ(std::string(face().Display().Text()).size(), 127u);
  face().Display().SetText(std::string(128, '7').c_str());
  EXPECT_STREQ(face().Display().Text(), "");
}

TEST_F(DisplayReceiver, TheEngineShowsXAfterEveryResize) {
  // Writing the register directly tells the display nothing, so the text below can only come from
  // the resize.
  engine.machine.x = 3.5L;
  SetClientSize(QSize(500, 350));
  EXPECT_EQ(DisplayText(), " 3.50");
}

TEST_F(DisplayReceiver, AnnunciatorsSentBeforeTheWindowAppearWithIt) {
  Engine early;
  early.pendingAnnunciators = kAnnBegin | kAnnC;
  MainWindow second(early);
  EXPECT_EQ(second.Face().Display().Annunciators(), kAnnBegin | kAnnC);
  // The window takes the waiting annunciators over and clears them in the engine.
  EXPECT_EQ(early.pendingAnnunciators, 0);
}

TEST(AnnunciatorCells, SeventhsOfTheTextAreaWithTheSixthLeftEmpty) {
  const QRect area = DisplayTextArea(QRect(0, 0, 208, 36));
  EXPECT_EQ(area, QRect(6, 4, 200, 30));
  // QRect::right() is the last pixel inside, 205 here, so one is added to get the edge itself.
  const int r = area.right() + 1;  // 206
  EXPECT_EQ(AnnunciatorCell(kAnnF, area).left(), 6);
  // The sevenths are counted from 0 and not from the left margin. The first cell thus runs from 6
  // to 29 and is narrower than the others.
  EXPECT_EQ(AnnunciatorCell(kAnnF, area).right() + 1, r / 7);
  EXPECT_EQ(AnnunciatorCell(kAnnG, area).left(), r / 7);
  EXPECT_EQ(AnnunciatorCell(kAnnBegin, area).left(), 2 * r / 7);
  // Multiplying before dividing keeps the rounding small: 5 * 206 / 7 is 147, while 5 * (206 / 7)
  // would be 145. The gap from 147 to 176 is the empty sixth cell.
  EXPECT_EQ(AnnunciatorCell(kAnnC, area).right() + 1, 5 * r / 7);
  EXPECT_EQ(AnnunciatorCell(kAnnPrgm, area).left(), 6 * r / 7);
  EXPECT_EQ(AnnunciatorCell(kAnnPrgm, area).right() + 1, r);
  EXPECT_EQ(AnnunciatorCell(kAnnPrgm, area).bottom(), area.bottom());
}

TEST(DisplayFont, NarrowerDisplaysShrinkTheFontUntilTheTextFits) {
  QFont digit("DejaVu Sans");
  digit.setPixelSize(40);
  const QString text = "-1,234,567.89";
  const QString exponent = " -005 ";
  // One more than the starting size, so the first width may keep the full 40 pixels. The widths
  // then go down, and the font must never grow from one to the next.
  int previous = 41;
  for (int width : {600, 300, 200, 120}) {
    const QFont font = FitDisplayFont(digit, text, exponent, width);
    const QFontMetrics m(font);
    EXPECT_LE(font.pixelSize(), previous);
    // At 3 pixels the font shrinks no further and the text may be wider than the display, so the
    // fit is only asked of larger fonts.
    if (font.pixelSize() > 3) {
      EXPECT_LE(
          m.horizontalAdvance(exponent) + m.horizontalAdvance(text) + m.horizontalAdvance(' '),
          width);
    }
    previous = font.pixelSize();
  }
  // With room to spare the font keeps its size; it is not enlarged to fill the width.
  EXPECT_EQ(FitDisplayFont(digit, text, "", 2000).pixelSize(), 40);
  EXPECT_EQ(FitDisplayFont(digit, text, "", 1).pixelSize(), 3);  // clipped at 3 pixels
}

}  // namespace
}  // namespace numora
