// The register and cash-flow editors on the offscreen platform: fields driven with QTest
// (focus in and out, typing, the buttons) against the machine state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "base/c_locale.h"
#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "resources/codes/codes.h"
#include "resources/editor_dialogs.h"
#include "tests/support/modal_dialogs.h"
#include "windows/cash_flow_editor.h"
#include "windows/register_editor.h"

namespace numora {
namespace {

using namespace resources;

// Drives the register and cash-flow dialogs as a user would and compares their fields, result
// labels and the Engine's machine state. An editor is built over the fixture's engine, takes its
// values from there, and must be shown and active before Type can give a field the focus. A
// field's text is read when Leave, or Type on another field, takes the focus away, or when a
// command such as Enter or Calculate needs it. OK writes the editor's copy to engine.machine,
// while Cancel drops it.
class EditorTest : public ::testing::Test {
 protected:
  QLineEdit& Field(QWidget& dialog, int id) {
    auto* edit = platform::Control<QLineEdit>(dialog, id);
    EXPECT_NE(edit, nullptr) << id;
    return *edit;
  }
  QString Text(QWidget& dialog, int id) { return platform::Control<QLabel>(dialog, id)->text(); }
  void Click(QWidget& dialog, int id) {
    QTest::mouseClick(platform::Control<QPushButton>(dialog, id), Qt::LeftButton);
  }
  // Enters the field, replaces its text by typing, and leaves it for the next one.
  void Type(QWidget& dialog, int id, const char* text) {
    QLineEdit& edit = Field(dialog, id);
    edit.setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the old text so that the first typed character replaces it. With an empty
    // text no key follows, and the field keeps what it had.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, text);
  }
  // Only moves the focus to the Cancel button without pressing it; losing the focus is what makes
  // the field read its text and show the display form.
  void Leave(QWidget& dialog) { platform::Control<QPushButton>(dialog, kEditorCancel)->setFocus(); }
  void Show(QWidget& dialog) {
    dialog.show();
    dialog.activateWindow();
    // Focus events reach the fields only in an active window. A failed ASSERT returns from this
    // helper alone, and the test itself goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // GoogleTest builds a new fixture for each test, so registers and separators start from the
  // Engine's defaults every time.
  Engine engine;
};

TEST_F(EditorTest, RegisterFieldsReadTheUsersSeparators) {
  struct Case {
    const char* typed;
    const char* shown;
    Real stored;
  };
  // With "," between thousands and "$" as currency (the engine's defaults).
  const Case cases[] = {{"1,234.50", " 1,234.50 ", 1234.5L},
                        {"$ 12", " 12.00 ", 12},
                        {"1.2E3", " 1,200.00 ", 1200},
                        {"12abc", "Error", 7},
                        {"1E1000", "Error", 7}};
  for (const Case& c : cases) {
    // 7 marks a register that was not changed: "12abc" and "1E1000" are both refused, and after OK
    // the 7 must still be there.
    engine.machine.reg[3] = 7;
    RegisterEditor editor(engine);
    Show(editor);
    Type(editor, kFirstRegisterField + 3, c.typed);
    Leave(editor);
    EXPECT_EQ(Field(editor, kFirstRegisterField + 3).text().toStdString(), c.shown) << c.typed;
    Click(editor, kEditorOk);
    EXPECT_EQ(engine.machine.reg[3], c.stored) << c.typed;
  }
}

TEST_F(EditorTest, RegisterFieldShowsFifteenDigitsWhileEntered) {
  engine.machine.reg[0] = 1.0L / 3;
  engine.machine.reg[12] = -1234567.891L;
  RegisterEditor editor(engine);
  Show(editor);
  QLineEdit& field = Field(editor, kFirstRegisterField + 12);
  EXPECT_EQ(field.text().toStdString(), "-1,234,567.89 ");
  field.setFocus(Qt::TabFocusReason);
  // Taking the focus swaps the rounded, grouped form for the ungrouped full-precision one and
  // selects it all, so typing replaces the value.
  EXPECT_EQ(field.text().toStdString(), "-1234567.891");
  EXPECT_EQ(field.selectedText(), field.text());
  Leave(editor);
  EXPECT_EQ(field.text().toStdString(), "-1,234,567.89 ");
  // Entering and leaving R0 unchanged keeps all of its digits, not the 15 shown.
  Field(editor, kFirstRegisterField).setFocus(Qt::TabFocusReason);
  Leave(editor);
  Click(editor, kEditorOk);
  EXPECT_EQ(engine.machine.reg[0], 1.0L / 3);
  EXPECT_EQ(engine.machine.reg[12], -1234567.891L);
}

TEST_F(EditorTest, RegisterFieldKeepsItsEditUnderItsContextMenu) {
  RegisterEditor editor(engine);
  Show(editor);
  Type(editor, kFirstRegisterField, "12");
  QLineEdit& field = Field(editor, kFirstRegisterField);
  // Qt gives this reason when a menu takes the focus. Sending the pair by hand imitates a context
  // menu opening and closing, which must not count as leaving the field; the later Leave, with an
  // ordinary reason, still does.
  QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(&field, &out);
  QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(&field, &in);
  EXPECT_EQ(field.text(), "12");
  Leave(editor);
  EXPECT_EQ(field.text().toStdString(), " 12.00 ");
}

TEST_F(EditorTest, RegisterErrorFieldKeepsItsTypedTextAndTheRegister) {
  engine.machine.reg[5] = 42;
  RegisterEditor editor(engine);
  Show(editor);
  Type(editor, kFirstRegisterField + 5, "4x2");
  Leave(editor);
  EXPECT_EQ(Field(editor, kFirstRegisterField + 5).text(), "Error");
  Field(editor, kFirstRegisterField + 5).setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Field(editor, kFirstRegisterField + 5).text(), "4x2");  // to be corrected
  Leave(editor);
  // OK does not need every field to be readable: register 5 keeps the 42 it had before the bad
  // entry.
  Click(editor, kEditorOk);
  EXPECT_EQ(engine.machine.reg[5], 42);
}

TEST_F(EditorTest, RegisterCancelChangesNothingAndOkWritesAll) {
  // A different value in each register makes a swapped or shifted field show up in the comparisons
  // below.
  for (int k = 0; k < kRegisterCount; ++k) engine.machine.reg[k] = k + 0.5L;
  {
    RegisterEditor editor(engine);
    Show(editor);
    Type(editor, kFirstRegisterField + 1, "100");
    Type(editor, kFirstRegisterField + 19, "200");
    Leave(editor);
    Click(editor, kEditorCancel);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
  }
  for (int k = 0; k < kRegisterCount; ++k) EXPECT_EQ(engine.machine.reg[k], k + 0.5L) << k;

  RegisterEditor editor(engine);
  Show(editor);
  Type(editor, kFirstRegisterField + 1, "100");
  for (int k = 0; k < kRegisterCount; ++k) engine.machine.reg[k] = -1;  // OK writes every register
  // Enter after typing stores the value in the field that still has the focus.
  Type(editor, kFirstRegisterField + 19, "200");
  QTest::keyClick(&Field(editor, kFirstRegisterField + 19), Qt::Key_Return);
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_EQ(engine.machine.reg[1], 100);
  EXPECT_EQ(engine.machine.reg[19], 200);
  // Registers 0 and 18 were not edited, yet they return from -1 to 0.5 and 18.5, because OK writes
  // the values the editor took when it was built.
  EXPECT_EQ(engine.machine.reg[0], 0.5L);
  EXPECT_EQ(engine.machine.reg[18], 18.5L);
}

TEST_F(EditorTest, RegisterFieldsFollowOtherSeparators) {
  engine.state.separators.thousandsSep = '.';
  engine.state.separators.decimalSep = ',';
  RegisterEditor editor(engine);
  Show(editor);
  Type(editor, kFirstRegisterField + 2, "1.234,5");
  Leave(editor);
  EXPECT_EQ(Field(editor, kFirstRegisterField + 2).text().toStdString(), " 1.234,50 ");
  Click(editor, kEditorOk);
  EXPECT_EQ(engine.machine.reg[2], 1234.5L);
}

// The separators of the system's locale, as the calculator window takes them. Run by ctest
// under pt_BR.UTF-8 and en_US.UTF-8 too.
void UseSystemSeparators(Engine& engine) {
  const QLocale system = QLocale::system();
  engine.state.separators.thousandsSep = system.groupSeparator().toLatin1().at(0);
  engine.state.separators.decimalSep = system.decimalPoint().toLatin1().at(0);
  engine.state.separators.currencySym.Assign(system.currencySymbol().toStdString().c_str());
}

// The text a field shows while entered, read in C notation: the number the person sees.
Real ShownValue(const QString& text, char decimal) {
  std::string c = text.toStdString();
  std::replace(c.begin(), c.end(), decimal, '.');
  return ReadRealC(c.c_str());
}

// Entered, one digit typed at the end and left: the field holds the number it showed with
// that digit, in the user's separators; the cash-flow editor's fields read the same way.
TEST_F(EditorTest, AFieldEditedByOneDigitHoldsTheNumberShown) {
  UseSystemSeparators(engine);
  const char decimal = engine.state.separators.decimalSep;
  const Real values[] = {7.5L, 1.0L / 3, -1234567.891L, 1.5E20L,         0.000123L,      1E-100L,
                         42,   12.25L,   -0.5L,         9876543210.125L, std::sqrt(2.0L)};
  for (size_t k = 0; k < std::size(values); ++k) engine.machine.reg[k] = values[k];
  RegisterEditor editor(engine);
  Show(editor);
  std::vector<QString> shown;
  for (size_t k = 0; k < std::size(values); ++k) {
    QLineEdit& field = Field(editor, kFirstRegisterField + static_cast<int>(k));
    field.setFocus(Qt::TabFocusReason);
    shown.push_back(field.text());
    EXPECT_FALSE(shown[k].contains(QChar(engine.state.separators.thousandsSep)))
        << shown[k].toStdString();
    QTest::keyClick(&field, Qt::Key_End);
    QTest::keyClicks(&field, "5");
  }
  Leave(editor);
  Click(editor, kEditorOk);
  for (size_t k = 0; k < std::size(values); ++k)
    EXPECT_EQ(engine.machine.reg[k], ShownValue(shown[k] + "5", decimal)) << shown[k].toStdString();

  engine.machine.reg[0] = 7.5L;
  CashFlowEditor flows(engine);
  Show(flows);
  QLineEdit& amount = Field(flows, kFirstAmountField);
  amount.setFocus(Qt::TabFocusReason);
  EXPECT_EQ(amount.text(), QString("7") + QChar(decimal) + "5");
  QTest::keyClick(&amount, Qt::Key_End);
  QTest::keyClicks(&amount, "5");
  Leave(flows);
  Click(flows, kEditorOk);
  EXPECT_EQ(engine.machine.reg[0], 7.55L);
}

// The fields accept what Colar accepts: the currency symbol dropped whole ("R$" too), group
// separators only where they stand right, C notation where a "." is out of place.
TEST_F(EditorTest, RegisterFieldsAcceptWhatPasteAccepts) {
  struct Case {
    const char* typed;
    bool readable;
    Real stored;
  };
  const std::vector<Case> brazilian = {{"R$ 5", true, 5},     {"R$1.234,50", true, 1234.5L},
                                       {"7.5", true, 7.5L},   {"1234.5678", true, 1234.5678L},
                                       {"1,234.5", false, 0}, {"12.34,5", false, 0},
                                       {"-3,5E2", true, -350}};
  const std::vector<Case> american = {{"$ 5", true, 5},
                                      {"$1,234.50", true, 1234.5L},
                                      {"1,5", false, 0},
                                      {"1.234,5", false, 0},
                                      {"-3.5E2", true, -350}};
  for (const bool pt : {true, false}) {
    engine.state.separators.thousandsSep = pt ? '.' : ',';
    engine.state.separators.decimalSep = pt ? ',' : '.';
    engine.state.separators.currencySym.Assign(pt ? "R$" : "$");
    for (const Case& c : pt ? brazilian : american) {
      engine.machine.reg[3] = 7;
      RegisterEditor editor(engine);
      Show(editor);
      Type(editor, kFirstRegisterField + 3, c.typed);
      Leave(editor);
      EXPECT_EQ(Field(editor, kFirstRegisterField + 3).text() != "Error", c.readable) << c.typed;
      Click(editor, kEditorOk);
      EXPECT_EQ(engine.machine.reg[3], c.readable ? c.stored : 7) << c.typed;
    }
  }
}

// The worked example: -1000, then 500 and 600, rate 10 %.
void KeyExampleFlows(Engine& engine) {
  // Register j holds the amount of group j, finN the number of the last group, and finI the rate
  // as a fraction, so 0.10 shows as 10 %.
  engine.machine.reg[0] = -1000;
  engine.machine.reg[1] = 500;
  engine.machine.reg[2] = 600;
  engine.machine.finN = 2;
  engine.machine.finI = 0.10L;
}

TEST_F(EditorTest, CashFlowCalculaShowsNpvAndIrrOfTheEditorsCopy) {
  KeyExampleFlows(engine);
  const MachineState before = engine.machine;
  CashFlowEditor editor(engine);
  Show(editor);
  EXPECT_EQ(Field(editor, kLastGroupField).text(), "2");
  EXPECT_EQ(Field(editor, kRateField).text().toStdString(), " 10.00000 ");
  Click(editor, kCalculateButton);
  // -1000 + 500 / 1.1 + 600 / 1.21 = -1000 + 454.55 + 495.87 = -49.59.
  EXPECT_EQ(Text(editor, kNpvResult).toStdString(), "-49.59 ");
  EXPECT_EQ(Text(editor, kIrrResult).toStdString(), " 6.39 %");
  // Leaving a field blanks the results; nothing reaches the machine before OK.
  Type(editor, kFirstAmountField + 2, "700");
  Leave(editor);
  EXPECT_EQ(Text(editor, kNpvResult), " ");
  Click(editor, kCalculateButton);
  // With 700 in group 2 the last term becomes 700 / 1.21 = 578.51, and the sum -1000 + 454.55 +
  // 578.51 = 33.06.
  EXPECT_EQ(Text(editor, kNpvResult).toStdString(), " 33.06 ");
  // Comparing the whole structure covers the counts and financial registers as well as the amount
  // that was edited.
  EXPECT_EQ(std::memcmp(&engine.machine, &before, sizeof before), 0);
  // A button pressed without taking the focus (its Alt key) reads the focused field.
  Type(editor, kFirstAmountField + 2, "600");
  platform::Control<QPushButton>(editor, kCalculateButton)->click();  // the focus stays
  EXPECT_EQ(Text(editor, kNpvResult).toStdString(), "-49.59 ");
  EXPECT_EQ(Field(editor, kFirstAmountField + 2).text(), "600");  // still being edited
  // Only positive amounts: IRR fails, NPV is still shown.
  Type(editor, kFirstAmountField, "100");
  Leave(editor);
  Click(editor, kCalculateButton);
  // Without a change of sign no rate brings the sum to zero. NPV needs no such root: 100 + 454.55
  // + 495.87 = 1,050.41.
  EXPECT_EQ(Text(editor, kIrrResult), "Error");
  EXPECT_EQ(Text(editor, kNpvResult).toStdString(), " 1,050.41 ");
}

TEST_F(EditorTest, CashFlowCopiaPutsTheExpandedFlowsOnTheClipboard) {
  engine.machine.reg[0] = -1000;
  engine.machine.reg[1] = 300;
  engine.machine.nj[1] = 3;
  // finN counts groups, not periods: one group with a count of 3 becomes periods 1 to 3 in the
  // copy, after the single flow of group 0, whose count field is blank.
  engine.machine.finN = 1;
  CashFlowEditor editor(engine);
  Show(editor);
  EXPECT_EQ(Field(editor, kFirstCountField + 1).text(), "3");
  EXPECT_EQ(Field(editor, kFirstCountField).text(), "");
  Click(editor, kCopyButton);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
            "Period\tCash Flow\r\n0\t-1000\r\n1\t300\r\n2\t300\r\n3\t300\r\n");
}

TEST_F(EditorTest, CashFlowGroupFieldEnablesRowsAndCountsAreCleaned) {
  engine.machine.finN = 25;
  CashFlowEditor editor(engine);
  Show(editor);
  // 25 is above the last row, 20, so the editor opens with the group number limited to 20.
  EXPECT_EQ(Field(editor, kLastGroupField).text(), "20");
  EXPECT_TRUE(Field(editor, kFirstAmountField + 20).isEnabled());
  Type(editor, kLastGroupField, "5");
  Leave(editor);
  // Row 0 is the initial flow, so a last group of 5 leaves six rows enabled, 0 to 5.
  for (int j = 0; j <= 20; ++j) {
    EXPECT_EQ(Field(editor, kFirstAmountField + j).isEnabled(), j <= 5) << j;
    EXPECT_EQ(Field(editor, kFirstCountField + j).isEnabled(), j <= 5) << j;
  }
  Type(editor, kFirstCountField + 1, "0");
  Type(editor, kFirstCountField + 2, "-4");
  Type(editor, kFirstCountField + 3, "12");
  // Each Type moves the focus and so ends the field before it; only the last count needs an
  // explicit Leave. Counts of 0 and -4 are cleaned to a blank field, stored as 0.
  Leave(editor);
  EXPECT_EQ(Field(editor, kFirstCountField + 1).text(), "");
  EXPECT_EQ(Field(editor, kFirstCountField + 2).text(), "");
  EXPECT_EQ(Field(editor, kFirstCountField + 3).text(), "12");
  Type(editor, kRateField, "7.5");
  // Enter in the focused rate field stores it too.
  QTest::keyClick(&Field(editor, kRateField), Qt::Key_Return);
  EXPECT_EQ(editor.result(), QDialog::Accepted);
  EXPECT_EQ(engine.machine.finN, 5);
  EXPECT_EQ(engine.machine.nj[3], 12);
  EXPECT_EQ(engine.machine.nj[2], 0);
  EXPECT_EQ(engine.machine.finI, 0.075L);
}

// A floating-point fault says "Bad Cash Flows!", a math-library error its own text; either
// way the dialog stays open and the wait cursor goes.
TEST_F(EditorTest, CashFlowFaultShowsABoxAndKeepsTheDialog) {
  struct Case {
    const char* rate;
    const char* count;
    const char* text;
  };
  const Case cases[] = {{"-100", "", "Bad Cash Flows!"},  // the first term divides by zero
                        {"1E900", "10", "Overflow"}};     // (1 + i)^k beyond the reals
  for (const Case& c : cases) {
    KeyExampleFlows(engine);
    CashFlowEditor editor(engine);
    Show(editor);
    Type(editor, kRateField, c.rate);
    Type(editor, kFirstCountField, c.count);
    Leave(editor);
    QString boxText, boxCaption;
    test::WhenModalShows<QMessageBox>([&](QMessageBox& box) {
      boxText = box.text();
      boxCaption = box.windowTitle();
      box.close();
    });
    Click(editor, kCalculateButton);
    EXPECT_EQ(boxText, c.text) << c.rate;
    EXPECT_EQ(boxCaption, "Error...");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// A field in use that shows "Error" still holds its older value: Calcula and Copia refuse,
// name the field and put the focus there; a field of an unused group does not count.
TEST_F(EditorTest, CashFlowRefusesWhileAFieldInUseShowsError) {
  struct Case {
    int field;
    const char* named;
  };
  const Case cases[] = {{kFirstAmountField + 2, "o fluxo 2"}, {kRateField, "a taxa de desconto"}};
  for (const Case& c : cases) {
    for (int button : {kCalculateButton, kCopyButton}) {
      KeyExampleFlows(engine);
      CashFlowEditor editor(engine);
      Show(editor);
      Click(editor, kCalculateButton);
      QApplication::clipboard()->setText("before");
      Type(editor, c.field, "12abc");
      Leave(editor);
      ASSERT_EQ(Field(editor, c.field).text(), "Error");
      QString boxText;
      test::WithModal([&] { Click(editor, button); },
                      [&](QWidget* modal) {
                        if (auto* box = qobject_cast<QMessageBox*>(modal)) boxText = box->text();
                        modal->close();
                      });
      EXPECT_TRUE(boxText.contains(c.named)) << boxText.toStdString();
      EXPECT_EQ(Text(editor, kNpvResult), " ");
      EXPECT_EQ(QApplication::clipboard()->text(), "before");
      EXPECT_EQ(editor.focusWidget(), &Field(editor, c.field));
    }
  }
  // The same text in a group beyond the last one in use is not read.
  KeyExampleFlows(engine);
  CashFlowEditor editor(engine);
  Show(editor);
  Type(editor, kFirstAmountField + 2, "12abc");
  Type(editor, kLastGroupField, "1");
  Leave(editor);
  Click(editor, kCalculateButton);
  EXPECT_NE(Text(editor, kNpvResult), " ");
}

// An empty count writes its amount once, and says so.
TEST_F(EditorTest, CashFlowEmptyCountsShowOne) {
  engine.machine.nj[1] = 3;
  CashFlowEditor editor(engine);
  Show(editor);
  for (int j = 0; j <= 20; ++j) {
    const QLineEdit& count = Field(editor, kFirstCountField + j);
    EXPECT_EQ(count.text(), j == 1 ? "3" : "") << j;
    EXPECT_EQ(count.placeholderText(), "1") << j;
  }
}

TEST_F(EditorTest, CashFlowOpensWithGroupOneWhenNIsZero) {
  CashFlowEditor editor(engine);
  Show(editor);
  EXPECT_EQ(Field(editor, kLastGroupField).text(), "1");
  EXPECT_TRUE(Field(editor, kFirstAmountField + 1).isEnabled());
  EXPECT_FALSE(Field(editor, kFirstAmountField + 2).isEnabled());
  // No help callback was given to the constructor, so the button is hidden; the next test passes
  // one and finds it visible.
  EXPECT_FALSE(platform::Control<QPushButton>(editor, kHelpButton)->isVisible());
}

TEST_F(EditorTest, CashFlowHelpShowsTheEditorsTopic) {
  std::vector<int> topics;
  CashFlowEditor editor(engine, nullptr, [&topics](int topic) { topics.push_back(topic); });
  Show(editor);
  ASSERT_TRUE(platform::Control<QPushButton>(editor, kHelpButton)->isVisible());
  Click(editor, kHelpButton);
  EXPECT_EQ(topics, std::vector<int>{kCmdEditCashFlows});
  EXPECT_TRUE(editor.isVisible());
}

TEST_F(EditorTest, CashFlowOkWritesEverythingAndClearAllWritesNothingAlone) {
  KeyExampleFlows(engine);
  engine.machine.finFV = 5;
  engine.machine.nj[0] = 2;
  const MachineState before = engine.machine;
  {
    CashFlowEditor editor(engine);
    Show(editor);
    // Clearing resets the editor's copy, including the last group, which goes back to 1. The
    // Cancel that follows must leave the machine byte for byte as it was.
    Click(editor, kClearAllButton);
    EXPECT_EQ(Field(editor, kFirstAmountField).text().toStdString(), " 0.00 ");
    EXPECT_EQ(Field(editor, kLastGroupField).text(), "1");
    Click(editor, kEditorCancel);
  }
  EXPECT_EQ(std::memcmp(&engine.machine, &before, sizeof before), 0);

  CashFlowEditor editor(engine);
  Show(editor);
  Type(editor, kFirstAmountField + 1, "abc");
  // The last group has to be raised and its field left before row 20 can be typed into, since rows
  // above the old last group, 2, are disabled.
  Type(editor, kLastGroupField, "20");
  Leave(editor);  // opens the rows up to 20
  Type(editor, kFirstAmountField + 20, "9");
  Type(editor, kFirstCountField + 20, "4");
  Click(editor, kEditorOk);
  EXPECT_EQ(engine.machine.reg[1], 500);  // the unread text kept the value
  // The amount of group 20 is stored in finFV, where it replaces the 5 set at the start.
  EXPECT_EQ(engine.machine.finFV, 9);
  EXPECT_EQ(engine.machine.nj[20], 4);
  EXPECT_EQ(engine.machine.nj[0], 2);
  EXPECT_EQ(engine.machine.finN, 20);
  EXPECT_EQ(engine.machine.finI, 0.10L);
}

}  // namespace
}  // namespace numora
