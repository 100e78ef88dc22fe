// The menu bar: its items, how they are prepared when a menu opens, and the commands behind
// them (copy and paste, always on top, the state file dialogs, the converter's start).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "base/c_locale.h"
#include "engine/key_codes.h"
#include "engine/program.h"
#include "engine/program_listing.h"
#include "engine/state_file.h"
#include "platform/dialog_template.h"
#include "resources/editor_dialogs.h"
#include "shell/converter_start.h"
#include "shell/help_topics.h"
#include "tests/support/modal_dialogs.h"
#include "window_fixture.h"
#include "windows/data_windows.h"

namespace numora {
namespace {

// Finds popups and items by the text or command they carry. A lookup that finds nothing records a
// failure and returns null, and most tests use the result unchecked, so a renamed popup shows
// first as "no popup" and then as a crash.
class Menu : public test::WindowTest {
 protected:
  // The text must match in full, with the "&" that marks the underlined letter.
  QMenu* Popup(const QString& text) {
    for (QAction* popup : window.menuBar()->actions())
      if (popup->text() == text) return popup->menu();
    ADD_FAILURE() << "no popup " << text.toStdString();
    return nullptr;
  }
  // Covers the items directly in the bar's popups; those of the language submenu are not reached.
  // Each entry of the bar must have a menu, because it is used without a check.
  QAction* Item(int command) {
    for (QAction* popup : window.menuBar()->actions())
      for (QAction* item : popup->menu()->actions())
        if (item->data().toInt() == command) return item;
    ADD_FAILURE() << "no item " << command;
    return nullptr;
  }
  // Opens and closes the popup holding the item, as a user looking at it would.
  void Prepare(const QString& popup) {
    QMenu* menu = Popup(popup);
    // Sending the signal alone runs the preparation of the items, such as greying and check marks.
    // No popup appears, so none is left open to take the keys that a test types next.
    emit menu->aboutToShow();
  }
};

using test::WhenModalShows;

// Types the name into the dialog's file name field and accepts, as a user would.
void ChooseFile(QFileDialog& dialog, const QString& name) {
  // This is the object name of the field in Qt's own file dialog; a native dialog of the platform
  // would have no such child, and the assertion would stop here.
  auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(field, nullptr);
  field->setText(name);
  // QFileDialog declares accept() protected while QDialog has it public. The call is virtual, so
  // the file dialog's own version still runs, with its check of the name and its default suffix.
  static_cast<QDialog&>(dialog).accept();
}

// Separators become "-", so comparing with a list checks the grouping of the items as well as
// their order.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) texts << (action->isSeparator() ? "-" : action->text());
  return texts;
}

TEST_F(Menu, TheBarHoldsTheItemsThatCanBeCarriedOut) {
  EXPECT_EQ(window.menuBar()->objectName(), "NUMORA");
  EXPECT_EQ(Texts(window.menuBar()->actions()),
            (QStringList{"&Arquivo", "&Editar", "&Mostrar", "&Opções", "&Help"}));
  EXPECT_EQ(Texts(Popup("&Arquivo")->actions()),
            (QStringList{"&Abrir", "&Gravar como...", "-", "&Exportar Programa...",
                         "&Importar Programa...", "-", "&Sair"}));
  EXPECT_EQ(Texts(Popup("&Editar")->actions()),
            (QStringList{"&Desfazer", "R&efazer", "-", "&Copiar", "Co&Lar", "-",
                         "&Registradores de Armazenamento...", "&Fluxos de Caixa..."}));
  EXPECT_EQ(Texts(Popup("&Mostrar")->actions()),
            (QStringList{"&Pilha...", "&Registradores Financeiros...", "Es&tatísticas...",
                         "&Fita...", "Taxas E&quivalentes...", "-", "&Esquema de Amortização..."}));
  // Clicks de Tecla is there only where a sound device opens (its own tests say so).
  QStringList options = Texts(Popup("&Opções")->actions());
  // Taken out if present, so the comparison holds on machines with and without a sound device.
  options.removeAll("&Clicks de Tecla");
  EXPECT_EQ(options, (QStringList{"&Sempre no Topo", "&Fita Permanente",
                                  "&Usa Calculadora de Conversão...", "-", "&Idioma"}));
  // A submenu is not an entry of the bar, so it is looked up by its object name instead of with
  // Popup.
  const QMenu* languages = window.findChild<QMenu*>("languageMenu");
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(Texts(languages->actions()), (QStringList{"&Automático", "&Português", "&English"}));
  EXPECT_TRUE(languages->actions().front()->isChecked());  // no choice kept: Automático
  EXPECT_EQ(Texts(Popup("&Help")->actions()),
            (QStringList{"&Índice", "&O que é aquilo..", "-", "&Help no Help", "-", "&About..."}));
  // Comes last because it closes the window.
  Item(kCmdExit)->trigger();
  EXPECT_FALSE(window.isVisible());
}

// A screen reader reads an item's words as its name and its key as its shortcut.
TEST_F(Menu, ItemsNameTheirWordsAndAnnounceTheirKeysAsShortcuts) {
  // The expected name is the item's text without its "&": "Co&Lar" is read out as "CoLar". An
  // empty shortcut means that none is announced.
  struct Case {
    int command;
    const char* name;
    const char* shortcut;
  };
  const Case cases[] = {{kCmdExit, "Sair", "Alt+F4"},
                        {kCmdCopy, "Copiar", "Ctrl+C"},
                        {kCmdPaste, "CoLar", "Ctrl+V"},
                        {kCmdHelpIndex, "Índice", "F1"},
                        {kCmdHelpMode, "O que é aquilo..", "Shift+F1"},
                        {kCmdOpen, "Abrir", ""}};
  for (const Case& c : cases) {
    QAction* item = Item(c.command);
    // PortableText gives the same spelling, such as "Ctrl+C", whatever the language or platform.
    EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), c.shortcut) << c.name;
    // The lookup relies on each item being a child object of the menu that shows it; an item owned
    // by something else would fail here.
    QMenu* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(popup, nullptr);
    // The accessible children of a menu follow its actions one for one, separators included, so
    // the action's index also finds its accessible entry.
    const int index = static_cast<int>(menu->actions().indexOf(item));
    QAccessibleInterface* entry = popup->child(index);
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->text(QAccessible::Name), QString::fromUtf8(c.name));
  }
}

// An item that opens a modal dialog returns at once (a screen reader's action waits for it);
// the dialog opens a moment later.
TEST_F(Menu, AnItemThatOpensADialogReturnsAtOnce) {
  // The braces turn the first command into an int, because a range loop over a braced list needs
  // all its entries to have one type.
  for (const int command : {int{kCmdEditRegisters}, kCmdAbout}) {
    Item(command)->trigger();
    // Still null right after trigger(): the dialog waits for the event loop. Had the item opened
    // it directly, trigger() would have been stuck inside the dialog.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << command;
    // Handling events lets the waiting dialog open, and the second function closes it so that the
    // modal loop ends and the next command can be tried.
    test::WithModal([] { QApplication::processEvents(); },
                    [](QWidget* dialog) { dialog->close(); });
  }
}

// The keys of the items still take their own ways: Ctrl+C copies X as the keyboard map says,
// F1 opens the help index; Alt+F4 ends the calculator where no window manager would.
TEST_F(Menu, TheItemsKeysKeepWorking) {
  engine.machine.x = 42;
  // Emptied first, so the "42" found afterwards must come from this key press.
  QApplication::clipboard()->clear();
  QTest::keyClick(&face(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "42");
  QTest::keyClick(&face(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Menu, CopyWritesXWithFifteenDigitsAndPasteLiftsTheStack) {
  // One third never ends in decimal, so it shows where the copy stops: after fifteen 3s, not at
  // the two decimals of the display.
  engine.machine.x = 1.0L / 3;
  window.OnCommand(kCmdCopy, CommandOrigin::Accelerator);
  EXPECT_EQ(QApplication::clipboard()->text(), "0.333333333333333");

  // Distinct values make each move visible. The paste puts 1234.5 in X and moves 7 to Y, 8 to Z
  // and 9 to T. The blank, the line end and the group comma in the text are ignored.
  engine.machine.x = 7;
  engine.machine.y = 8;
  engine.machine.z = 9;
  QApplication::clipboard()->setText(" 1,234.5\n");
  Prepare("&Editar");
  EXPECT_TRUE(Item(kCmdPaste)->isEnabled());
  Item(kCmdPaste)->trigger();
  EXPECT_EQ(engine.machine.x, 1234.5L);
  EXPECT_EQ(engine.machine.y, 7);
  EXPECT_EQ(engine.machine.z, 8);
  EXPECT_EQ(engine.machine.t, 9);
  EXPECT_EQ(DisplayText(), " 1,234.50");
}

TEST_F(Menu, PasteIsGreyedAndDoesNothingForTextThatIsNoNumber) {
  engine.machine.x = 5;
  // Four ways to be no number: letters after digits, 100 characters where 99 is the longest text
  // read, an exponent too large for the number type, and nothing at all.
  for (const QString& text : {QString("12abc"), QString(100, '1'), QString("1E99999"), QString()}) {
    QApplication::clipboard()->setText(text);
    Prepare("&Editar");
    EXPECT_FALSE(Item(kCmdPaste)->isEnabled()) << text.toStdString();
    // The keyboard does not go through the menu item, so greying it is not enough: the command has
    // to refuse the text itself.
    window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
    EXPECT_EQ(engine.machine.x, 5) << text.toStdString();
    // Y still 0 shows that a refused paste does not lift the stack either.
    EXPECT_EQ(engine.machine.y, 0);
  }
  QApplication::clipboard()->setText(QString(99, '1'));  // the longest text read
  Prepare("&Editar");
  EXPECT_TRUE(Item(kCmdPaste)->isEnabled());
  // Blanks count as a number with no digits, unlike the empty text above, which is refused.
  QApplication::clipboard()->setText("   ");
  Prepare("&Editar");
  EXPECT_TRUE(Item(kCmdPaste)->isEnabled());
  window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
  EXPECT_EQ(engine.machine.x, 0);  // only blanks: zero
}

struct PasteCase {
  const char* text;
  Real value;
};

// Pasted texts under the separators of each convention; the currency symbol goes
// as a whole.
void ExpectPastes(MainWindow& window, Engine& engine, const std::vector<PasteCase>& cases) {
  // X starts at -1, a value that none of the cases expects, so a paste that did nothing cannot
  // pass by keeping an earlier result.
  for (const PasteCase& c : cases) {
    QApplication::clipboard()->setText(QString::fromUtf8(c.text));
    engine.machine.x = -1;
    window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
    EXPECT_EQ(engine.machine.x, c.value) << c.text;
  }
}

// With no comma in the text, a dot that does not set off groups of three is taken as the decimal
// point: "1.5" is 1.5 and "1234.5678" is 1234.5678. In "1.234,5" the dot groups and the comma is
// decimal.
const std::vector<PasteCase> kBrazilianCases = {{"1.234,5", 1234.5L},
                                                {"R$ 12", 12},
                                                {"R$1.000.000,25", 1000000.25L},
                                                {"-3,5E2", -350},
                                                {"1.5", 1.5L},
                                                {"1234.5678", 1234.5678L},
                                                {"1234.56781234568", 1234.56781234568L}};
const std::vector<PasteCase> kAmericanCases = {
    {"1,234.5", 1234.5L}, {"$ 12", 12}, {"$1,000,000.25", 1000000.25L}, {"-3.5E2", -350}};
// Group separators out of place: no number, whatever the C notation would say.
const std::vector<const char*> kBrazilianRefused = {"1,234.5", "12.34,5"};
// There is no matching leniency for the comma here: "1,5" is refused, although "1.5" is accepted
// under the Brazilian separators.
const std::vector<const char*> kAmericanRefused = {"1,5", "1.234,5"};

// Copy X then Paste gives X back to the 15 digits copied, for values typed, computed and
// pasted; the clipboard holds the decimal separator and no group separator.
void ExpectCopyPasteKeepsX(MainWindow& window, Engine& engine) {
  // A mix of endless fractions, negative numbers, whole numbers, and very large and very small
  // exponents, so that both plain and exponent notation get copied.
  const Real values[] = {1234.5678L,      1.0L / 3, -1234567.891L,    1.5E20L, 2.5E-7L,
                         std::sqrt(2.0L), 1E100L,   -0.000123L,       7.5L,    1000000.25L,
                         123456789012.5L, 42,       9.999999999E999L, -1E-99L, 0.1L,
                         2.0L / 3,        -350,     12.345678901234L, 1E15L,   99.99L};
  for (Real v : values) {
    engine.machine.x = v;
    window.OnCommand(kCmdCopy, CommandOrigin::Accelerator);
    const QString copied = QApplication::clipboard()->text();
    // A group separator in the copied text could be misread on the way back, so none may appear
    // whatever the size of the number.
    EXPECT_FALSE(copied.contains(QChar(engine.state.separators.thousandsSep)))
        << copied.toStdString();
    // The expected X is the value rounded to 15 digits through C notation, not v itself: one third
    // or the root of 2 has more digits than are copied and would not compare equal.
    char c[64];
    FormatC(c, sizeof c, "%.15LG", v);
    window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
    EXPECT_EQ(engine.machine.x, ReadRealC(c)) << copied.toStdString();
    // The paste lifts the old X, so Y holds v with its full precision while X holds the rounded
    // copy.
    EXPECT_EQ(engine.machine.y, v);
  }
}

// The caller must have connected beeps to the window's beeped signal. Each refused text has to
// leave X at -1 and add exactly one beep.
void ExpectRefused(MainWindow& window, Engine& engine, const std::vector<const char*>& texts,
                   int& beeps) {
  for (const char* text : texts) {
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    engine.machine.x = -1;
    const int before = beeps;
    window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
    EXPECT_EQ(engine.machine.x, -1) << text;
    EXPECT_EQ(beeps, before + 1) << text;
  }
}

// Changes the locale twice on one window, which shows that the separators are looked up again and
// not fixed when the window is made.
TEST_F(Menu, PasteFollowsTheSeparatorsOfTheLocale) {
  window.SetNumberLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  ExpectPastes(window, engine, kBrazilianCases);
  window.SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  ExpectPastes(window, engine, kAmericanCases);
}

// Run by ctest once under LANG=pt_BR.UTF-8 and once under LANG=en_US.UTF-8.
TEST_F(Menu, PasteFollowsTheSystemLocale) {
  const QString name = QLocale::system().name();
  const QString required = qEnvironmentVariable("NUMORA_PASTE_LOCALE");
  // ctest runs it only under the locales it builds; a run by hand may not have them.
  if (required.isEmpty()) GTEST_SKIP() << "ctest runs this under pt_BR and en_US";
  // Once a locale is asked for, not getting it is a failure and not a skip; otherwise the run
  // would test the wrong separators and still look fine.
  ASSERT_EQ(name, required) << "the locale " << required.toStdString() << " is not in force";
  int beeps = 0;
  QObject::connect(&window, &MainWindow::beeped, [&beeps] { ++beeps; });
  if (name == "pt_BR") {
    ExpectPastes(window, engine, kBrazilianCases);
    ExpectRefused(window, engine, kBrazilianRefused, beeps);
    ExpectCopyPasteKeepsX(window, engine);
    QApplication::clipboard()->setText("1.234,5");
    window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
    // The display uses the same separators as the paste: a dot for the thousands and a comma
    // before the two decimals.
    EXPECT_EQ(DisplayText(), " 1.234,50");
    // The decimal mark Brazilians type is the point key.
    window.show();
    // The typed keys below need a window that is really shown, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(&window, "1234,5678");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(engine.machine.x, 1234.5678L);
  } else {
    // Any name other than pt_BR lands here, so a further locale added to the ctest runs would need
    // its own branch.
    ExpectPastes(window, engine, kAmericanCases);
    ExpectRefused(window, engine, kAmericanRefused, beeps);
    ExpectCopyPasteKeepsX(window, engine);
  }
}

// A paste finishes the number being keyed: 12 goes up as a number, 5 is X, and the next
// digit starts a new number that lifts the 5. A pasted -0 is 0.
TEST_F(Menu, PasteFinishesTheNumberBeingKeyed) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::clipboard()->setText("5");
  // The "c" is the clear key of the keyboard map, so the 12 starts from a clean X and is still
  // being keyed when the paste comes.
  QTest::keyClicks(&window, "c12");
  window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
  QTest::keyClicks(&window, "3");
  // Traced: the paste ends the 12 and lifts it to Y with 5 in X; typing 3 lifts again, which
  // leaves 3, 5 and 12 in X, Y and Z.
  EXPECT_EQ(engine.machine.x, 3);
  EXPECT_EQ(engine.machine.y, 5);
  EXPECT_EQ(engine.machine.z, 12);
  QApplication::clipboard()->setText("-0");
  window.OnCommand(kCmdPaste, CommandOrigin::Accelerator);
  EXPECT_EQ(engine.machine.x, 0);
  // Comparing with 0 also succeeds for -0, so the sign is checked by itself.
  EXPECT_FALSE(std::signbit(engine.machine.x));
  // The decimal mark comes from the engine because this test may run under either locale.
  EXPECT_EQ(DisplayText(),
            std::string(" 0") + engine.state.separators.decimalSep + "00");  // no sign
}

TEST_F(Menu, AlwaysOnTopIsCheckedAndAppliedAtOnce) {
  Prepare("&Opções");
  QAction* item = Item(kCmdAlwaysOnTop);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  // Place and window id are noted before the change. Qt's usual way of setting a window flag hides
  // the widget and may make a new native window, which the user would see as a flicker or a jump.
  const QRect before = window.geometry();
  const WId id = window.winId();
  item->trigger();
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The same window takes the flag: no new one is made in its place.
  EXPECT_EQ(window.winId(), id);
  // The widget and its native window each keep their own flags, and both must agree for the change
  // to take effect without the window being made again.
  EXPECT_TRUE(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), before);
  // The choice also reaches the settings that the window reports.
  EXPECT_TRUE(window.CurrentSettings().alwaysOnTop);
  // Prepared again before the check mark is read, as it would be when the user next opens the
  // menu.
  Prepare("&Opções");
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Menu, TheConverterItemIsGreyedWithoutTheConverter) {
  // The test program's folder has no converter beside it.
  ASSERT_TRUE(FindConverter().isEmpty());
  Prepare("&Opções");
  EXPECT_FALSE(Item(kCmdConverter)->isEnabled());
}

TEST(ConverterProgram, IsFoundBesideTheCalculatorOrInTheBuildTree) {
  QTemporaryDir dir;
  const QString root = dir.path();
  QDir(root).mkpath("shell");
  QDir(root).mkpath("converter");
  // Both folders exist but are empty, so the answer is an empty path.
  EXPECT_EQ(FindConverterIn(root + "/shell"), QString());
  QFile tree(root + "/converter/mezura");
  ASSERT_TRUE(tree.open(QIODevice::WriteOnly));
  tree.close();
  EXPECT_EQ(FindConverterIn(root + "/shell"), QString()) << "not a program";
  // With the owner's execute permission, the same file now counts as a program.
  tree.setPermissions(tree.permissions() | QFile::ExeOwner);
  // The slash at the end must not matter: the search goes from shell up to its parent and into
  // converter, and the path comes back without a doubled slash or a "..".
  EXPECT_EQ(FindConverterIn(root + "/shell/"), root + "/converter/mezura");
  QFile beside(root + "/shell/mezura");
  ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
  beside.close();
  beside.setPermissions(beside.permissions() | QFile::ExeOwner);
  // Both programs exist now, and the one beside the calculator wins over the one in the build
  // tree.
  EXPECT_EQ(FindConverterIn(root + "/shell"), root + "/shell/mezura");
}

TEST_F(Menu, SaveAsWritesTheChosenFileWithItsSuffixAndOpenReadsItBack) {
  QTemporaryDir dir;
  engine.machine.reg[3] = 42;
  // The handler is set before the command, because OnCommand does not return until the dialog has
  // been answered.
  WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "SaveStateFileAs");
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"Numora Files(*.FIN)", "All Files (*.*)"}));
    EXPECT_EQ(dialog.defaultSuffix(), "FIN");
    // Qt's question before overwriting an existing file must stay switched on.
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    // Given without a suffix on purpose: "week" has to end up as week.FIN.
    ChooseFile(dialog, dir.filePath("week"));
  });
  window.OnCommand(kCmdSaveAs, CommandOrigin::Menu);
  ASSERT_TRUE(QFile::exists(dir.filePath("week.FIN")));

  // Cleared, so that the 42 checked at the end can only have come from the file.
  engine.machine.reg[3] = 0;
  WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "OpenStateFile");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    ChooseFile(dialog, dir.filePath("week.FIN"));
  });
  window.OnCommand(kCmdOpen, CommandOrigin::Menu);
  EXPECT_EQ(engine.machine.reg[3], 42);
}

// A folder in a place that is a file: no user, root included, can write there.
TEST_F(Menu, AFailedSaveAsOffersRetryWithTheReasonAndRetryWrites) {
  QTemporaryDir dir;
  const QString blocked = dir.filePath("folder");
  QFile blocker(blocked);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString target = blocked + "/day.FIN";
  engine.machine.reg[0] = 7;
  WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
    ChooseFile(dialog, target);
    // The message box opens before OnCommand returns, so its handler has to be set from inside the
    // handler of the file dialog.
    WhenModalShows<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.objectName(), "SaveFailure");
      EXPECT_EQ(box.windowTitle(), "NUMORA");
      // Names the file without its folder. The reason after "Razão:" depends on the system, so
      // just the start of the text is compared.
      EXPECT_TRUE(box.text().startsWith("Não pode gravar: day.FIN\nRazão: "))
          << box.text().toStdString();
      // The user makes room and answers Retry.
      QFile::remove(blocked);
      QDir().mkpath(blocked);
      box.button(QMessageBox::Retry)->click();
    });
  });
  window.OnCommand(kCmdSaveAs, CommandOrigin::Menu);
  // Read into a second engine, so that the 7 is proved to be in the file and not merely left in
  // memory.
  Engine reread;
  int error = 0;
  ASSERT_TRUE(LoadStateFile(reread, QFile::encodeName(target).constData(), error));
  EXPECT_EQ(reread.machine.reg[0], 7);
}

TEST_F(Menu, ExportProgramWritesAListingThatImportProgramReadsBack) {
  QTemporaryDir dir;
  // One plain step and one with the g prefix, so that the listing has to carry both forms there
  // and back.
  engine.machine.prog[1] = MakeStep(0, kKeySto, kKey5);
  engine.machine.prog[2] = MakeStep(kPrefixG, kKeyRollDown, 1);
  test::WithModal([&] { window.OnCommand(kCmdExportProgram, CommandOrigin::Menu); },
                  [&](QWidget* modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(dialog->objectName(), "ExportProgram");
                    EXPECT_EQ(dialog->windowTitle(), "Exportar Programa");
                    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Listagens de Programa (*.prg)",
                                                                  "Todos os Arquivos (*)"}));
                    EXPECT_EQ(dialog->defaultSuffix(), "prg");
                    ChooseFile(*dialog, dir.filePath("loop"));
                  });
  QFile written(dir.filePath("loop.prg"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Compared byte for byte: the export writes the listing and nothing before or after it.
  EXPECT_EQ(written.readAll().toStdString(), ProgramListing(engine.machine.prog));

  // prog refers to the live program and shows later changes, while exported is a copy that keeps
  // the steps as they were written.
  const ProgramSteps& prog = engine.machine.prog;
  const std::vector<uint32_t> exported(std::begin(prog), std::end(prog));
  // The steps are erased and the counter moved to 2, so the import has something to restore and
  // its return of the counter to 0 can be seen.
  engine.machine.prog[1] = engine.machine.prog[2] = 0;
  engine.machine.pc = 2;
  test::WithModal([&] { window.OnCommand(kCmdImportProgram, CommandOrigin::Menu); },
                  [&](QWidget* modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    EXPECT_EQ(dialog->objectName(), "ImportProgram");
                    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
                    ChooseFile(*dialog, dir.filePath("loop.prg"));
                  });
  EXPECT_EQ(std::vector<uint32_t>(std::begin(prog), std::end(prog)), exported);
  EXPECT_EQ(engine.machine.pc, 0);

  // The import is one step of Desfazer: the program and its counter come back.
  window.OnCommand(kCmdUndo, CommandOrigin::Accelerator);
  // Undo goes back to the moment just before the import, so the steps are the erased ones and not
  // those first exported.
  EXPECT_EQ(prog[1], 0u);
  EXPECT_EQ(prog[2], 0u);
  EXPECT_EQ(engine.machine.pc, 2);
}

// An editor's OK is one step of Desfazer; its Cancel is none.
TEST_F(Menu, TheRegisterEditorsOkIsUndoneAndItsCancelIsNoStep) {
  engine.machine.reg[4] = 7;
  // Opens the register editor, types 42 over register 4 and leaves by OK or Cancel, so that the
  // two runs differ in nothing but the way out.
  auto edit = [&](bool ok) {
    test::WithModal([&] { window.OnCommand(kCmdEditRegisters, CommandOrigin::Menu); },
                    [&](QWidget* modal) {
                      // The fields are numbered in register order, so register 4 is the first
                      // field's number plus 4.
                      auto* field =
                          platform::Control<QLineEdit>(*modal, resources::kFirstRegisterField + 4);
                      ASSERT_NE(field, nullptr);
                      field->setFocus();
                      // Selecting the old text makes the typed 42 replace it; otherwise the digits
                      // would be added to what is there.
                      field->selectAll();
                      QTest::keyClicks(field, "42");
                      if (ok)
                        static_cast<QDialog*>(modal)->accept();
                      else
                        static_cast<QDialog*>(modal)->reject();
                    });
  };
  // Cancel goes first, while the undo list is still empty, so a step wrongly recorded by it would
  // show at once.
  edit(false);
  EXPECT_FALSE(engine.undo.CanUndo());
  edit(true);
  ASSERT_EQ(engine.machine.reg[4], 42);
  window.OnCommand(kCmdUndo, CommandOrigin::Accelerator);
  EXPECT_EQ(engine.machine.reg[4], 7);
  // Redo brings the 42 back, so the undo has not thrown the edit away.
  window.OnCommand(kCmdRedo, CommandOrigin::Accelerator);
  EXPECT_EQ(engine.machine.reg[4], 42);
}

TEST_F(Menu, ImportProgramOfABadListingSaysWhereAndKeepsTheProgram) {
  QTemporaryDir dir;
  QFile bad(dir.filePath("bad.prg"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("numora-program 1\n01  40  +\n02  STO 77\n");
  bad.close();
  // Differs from the "+" that the listing has for step 1, so a half-done import would be noticed.
  engine.machine.prog[1] = MakeStep(0, 0, kKeyChs);
  QString shown;
  test::WithModal([&] { window.OnCommand(kCmdImportProgram, CommandOrigin::Menu); },
                  [&](QWidget* modal) {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    // Set before the file is chosen, so it is ready when the failure is reported;
                    // the text is kept in shown for checking after the dialogs are gone.
                    WhenModalShows<QMessageBox>([&](QMessageBox& box) {
                      EXPECT_EQ(box.objectName(), "ImportFailure");
                      EXPECT_EQ(box.windowTitle(), "NUMORA");
                      shown = box.text();
                      box.button(QMessageBox::Ok)->click();
                    });
                    ChooseFile(*dialog, bad.fileName());
                  });
  EXPECT_EQ(shown, "Não pode importar: bad.prg\nLinha 3: tecla desconhecida: \"77\"");
  // Step 01 of the listing is valid, yet it must not have been stored: the listing is taken as a
  // whole or not at all.
  EXPECT_EQ(engine.machine.prog[1], MakeStep(0, 0, kKeyChs));
  EXPECT_EQ(engine.machine.prog[2], 0u);
}

}  // namespace
}  // namespace numora
