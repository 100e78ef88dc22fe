// No text is cut off in the viewers and the editors, even with nine decimals and the widest
// values: every label and every resting field holds its whole text inside the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "tests/shell/window_fixture.h"
#include "windows/cash_flow_editor.h"
#include "windows/data_windows.h"
#include "windows/rates_window.h"
#include "windows/register_editor.h"

namespace numora {
namespace {

// Measures the text of labels and line edits with each widget's own font metrics and compares it
// with the width the widget was given. The fixture first loads the engine with long values; the
// tests then open the viewers, the editors and the rates window and pass them to this helper. A
// dialog has to be shown beforehand, because buttons that are not visible are skipped. The checks
// do not stop at a failure, so one run reports every text that does not fit.
void ExpectWholeTexts(const QDialog& dialog) {
  const std::string name = dialog.objectName().toStdString();
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text().trimmed().isEmpty()) continue;
    const std::string text = label->text().toStdString();
    // A mnemonic's "&" is not drawn: it underlines the letter after it.
    QString shown = label->text();
    // Qt treats "&" as a mnemonic only when the label has a buddy; without one the character is
    // drawn and has to count in the width.
    if (label->buddy() != nullptr) shown.remove(QLatin1Char('&'));
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(shown))
        << name << ": " << text;
    // geometry() is relative to the parent widget, so this comparison suits controls placed
    // directly in the dialog.
    EXPECT_TRUE(dialog.rect().contains(label->geometry())) << name << ": " << text;
  }
  for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    if (edit->hasFocus()) continue;                     // the one being edited may scroll
    const int room = edit->contentsRect().width() - 4;  // Qt's margin round the text
    EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(edit->text()))
        << name << ": " << edit->text().toStdString();
    EXPECT_TRUE(dialog.rect().contains(edit->geometry())) << name;
  }
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->isVisible()) {
      EXPECT_TRUE(dialog.rect().contains(button->geometry())) << name;
    }
  }
}

class TextFit : public test::WindowTest {
 protected:
  void SetUp() override {
    test::WindowTest::SetUp();
    engine.state.modes.fixDigits = 9;
    engine.machine.x = engine.machine.y = engine.machine.z = engine.machine.t =
        engine.machine.lastX = -888888888.888888888L;
    engine.machine.finPV = engine.machine.finPMT = engine.machine.finFV = -888888888.888888888L;
    engine.machine.finI = -8888888.88888888888L;
    for (Real& r : engine.machine.reg) r = -888888888.888888888L;
    // Must follow the loop, which would overwrite it. This one brings a three-digit negative
    // exponent, a value that needs long double's wider range: a 64-bit double would turn it into
    // zero.
    engine.machine.reg[3] = -8.88888888E-888L;
    engine.machine.finN = 20;
  }
};

TEST_F(TextFit, ViewersHoldTheirWidestLines) {
  for (int command : {kCmdStackViewer, kCmdFinRegViewer, kCmdStatViewer}) {
    window.OnCommand(command, CommandOrigin::Menu);
  }
  QApplication::processEvents();
  for (const char* name : {"STACKDLG", "FINREGDLG", "STATDLG"}) {
    const QDialog* viewer = window.findChild<QDialog*>(name);
    ASSERT_NE(viewer, nullptr) << name;
    ExpectWholeTexts(*viewer);
  }
}

TEST_F(TextFit, EditorsHoldTheirWidestFields) {
  // Shown with show() instead of through the menu command, which opens the editors modally and
  // would hold the test until they close.
  RegisterEditor registers(engine, &window);
  registers.show();
  ExpectWholeTexts(registers);
  CashFlowEditor flows(engine, &window);
  flows.show();
  flows.Calculate();
  ExpectWholeTexts(flows);
}

// The widest results: a rate far beyond a billion, a long date span and a factor of days.
TEST_F(TextFit, RatesWindowHoldsItsLongestRows) {
  // Replaces the fixture's long negative x before TakeX() is called.
  engine.machine.x = 100;
  window.OnCommand(kCmdRates, CommandOrigin::Menu);
  QApplication::processEvents();
  auto* rates = window.findChild<RatesWindow*>("RATES");
  ASSERT_NE(rates, nullptr);
  rates->TakeX();
  rates->findChild<QComboBox*>("period")->setCurrentIndex(0);  // 100 % a business day
  QTest::keyClicks(rates->findChild<QLineEdit*>("days"), "1000");
  QTest::keyClicks(rates->findChild<QLineEdit*>("from"), "2027-01-02");
  QTest::keyClicks(rates->findChild<QLineEdit*>("to"), "2099-12-31");
  // Stops here if an entry above yields fewer rows, since the width checks below would then pass
  // without the longest texts.
  ASSERT_EQ(rates->Rows().size(), 11u);
  rates->adjustSize();
  QApplication::processEvents();
  ExpectWholeTexts(*rates);
  const QTreeWidget* results = rates->findChild<QTreeWidget*>("results");
  const QFontMetrics metrics(results->font());
  for (int k = 0; k < results->topLevelItemCount(); ++k) {
    const QTreeWidgetItem* row = results->topLevelItem(k);
    EXPECT_GE(results->columnWidth(0), metrics.horizontalAdvance(row->text(0)))
        << row->text(0).toStdString();
    // The second column is given what the first leaves of the viewport: with 300 pixels and a
    // first column of 120, its text may take up to 180.
    EXPECT_GE(results->viewport()->width() - results->columnWidth(0),
              metrics.horizontalAdvance(row->text(1)))
        << row->text(1).toStdString();
  }
}

}  // namespace
}  // namespace numora
