// The converter's main dialog, driven offscreen as a user drives it.
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <cstring>
#include <memory>

#include "converter/system_separators.h"
#include "dialog_test_support.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"

namespace mezura::test {

// Drives the main dialog through its own widgets and checks the lists, captions, results,
// clipboard and settings file. The helpers at the top find controls by id in dialog_, so a dialog
// must be open before they are called. The tests follow the user's path: choose a source, leave it
// so that the target list fills with its category, choose a target, and read the result, which
// follows the value. Returning to the source clears the target side again. Modal windows go
// through WithModal, which takes one callable to open the window and another to work in it.
QString ConverterDialogTest::Text(int id) const {
  return Control<QLabel>(*dialog_, id)->text();
}

QString ConverterDialogTest::TargetCaption() const {
  return Control<QGroupBox>(*dialog_, dialog::kTargetGroup)->title();
}

bool ConverterDialogTest::CopyEnabled() const {
  return Control<QPushButton>(*dialog_, dialog::kCopyButton)->isEnabled();
}

void ConverterDialogTest::Click(int id) {
  QTest::mouseClick(Control<QPushButton>(*dialog_, id), Qt::LeftButton);
}

namespace {

// Decodes the bytes as UTF-8 so that accented text compares as characters. The call is qualified
// because the plain name would find this function again.
QString ReadFile(const QString& path) {
  return QString::fromStdString(numora::test::ReadFile(path.toStdString()));
}

void WriteFile(const QString& path, const QString& text) {
  numora::test::WriteFile(path.toStdString(), text.toStdString());
}

using MainDialog = ConverterDialogTest;

TEST_F(MainDialog, OpensWithTheUnitsSortedAndTheValueAtOne) {
  Open();
  EXPECT_EQ(dialog_->objectName(), "MEZURADLG");
  EXPECT_EQ(dialog_->windowTitle(), "Mezura");
  // Nothing has written settings yet, so the defaults apply: archaic units such as Braça are
  // listed, and so is the unit without a category name.
  EXPECT_EQ(Entries(*source_), (QStringList{"Braça", "Coisa sem categoria", "Graus Celsius (°C)",
                                            "Graus Fahrenheit (°F)", "Metro (m)", "Milha (mi)",
                                            "Minuto (min)", "Quilômetro (km)", "Segundo (s)"}));
  EXPECT_EQ(value_->text(), "1.00");
  EXPECT_EQ(target_->Count(), 0);
  EXPECT_FALSE(CopyEnabled());
}

TEST_F(MainDialog, LeavingTheSourceFillsTheTargetWithItsCategory) {
  Open();
  ClickEntry(*source_, "Milha (mi)");
  EXPECT_EQ(source_->EditText(), "Milha (mi)");
  EXPECT_EQ(TargetCaption(), "Unidade Destino - [Comprimento]");
  // Moving the focus off the source is what fills the target. The caption has already named the
  // category at the click.
  Focus(value_);
  // The target offers the whole category, the source unit itself included.
  EXPECT_EQ(Entries(*target_),
            (QStringList{"Braça", "Metro (m)", "Milha (mi)", "Quilômetro (km)"}));
  EXPECT_EQ(TargetCaption(), "Unidade Destino - [Comprimento]");
}

TEST_F(MainDialog, ATypedWholeNameInAnyCaseChoosesTheSource) {
  Open();
  TypeInto(source_->edit(), "MILHA (mi)");
  // Typing alone settles nothing: the caption names no category until the focus leaves the field
  // and the text is matched.
  EXPECT_EQ(TargetCaption(), "Unidade Destino");
  Focus(value_);
  EXPECT_EQ(source_->CurrentIndex(), source_->FindExact("Milha (mi)"));
  EXPECT_EQ(target_->Count(), 4);
}

// What a user types is read as the headless mode reads it: symbols choose units too.
TEST_F(MainDialog, ATypedSymbolChoosesTheSourceAndTheTarget) {
  Open();
  TypeInto(source_->edit(), "km");
  Focus(target_->edit());
  EXPECT_EQ(source_->CurrentIndex(), source_->FindExact("Quilômetro (km)"));
  EXPECT_EQ(target_->Count(), 4);
  // Upper-case "MI" still finds the mile by its symbol. From km the result is 1 / 1.609344 =
  // 0.621371.
  TypeInto(target_->edit(), "MI");
  Focus(value_);
  EXPECT_EQ(target_->CurrentIndex(), target_->FindExact("Milha (mi)"));
  EXPECT_EQ(dialog_->ResultText(), "0.621371");
}

TEST_F(MainDialog, ATypedBeginningFillsTheTargetAndSaysWhyNothingConverts) {
  Open();
  TypeInto(source_->edit(), "milh");
  Focus(target_->edit());
  // A beginning is enough to tell the category, so the target list fills, but not to choose a
  // unit, so the index stays -1.
  EXPECT_EQ(source_->CurrentIndex(), -1);
  EXPECT_EQ(Entries(*target_),
            (QStringList{"Braça", "Metro (m)", "Milha (mi)", "Quilômetro (km)"}));
  EXPECT_EQ(TargetCaption(), "Unidade Destino - [Comprimento]");
  ClickEntry(*target_, "Metro (m)");
  // A target and a value are present, yet nothing converts without a chosen source. The
  // explanation gives the reason, and the result and the copy button stay off.
  EXPECT_EQ(Text(dialog::kExplanation),
            "\"milh\" é só o começo de um nome: escolha a unidade na lista.");
  EXPECT_EQ(Text(dialog::kResult), "");
  EXPECT_EQ(dialog_->ResultText(), "");
  EXPECT_FALSE(CopyEnabled());
}

TEST_F(MainDialog, AnUnknownTypedNameSaysSo) {
  Open();
  TypeInto(source_->edit(), "furlong");
  Focus(value_);
  EXPECT_EQ(target_->Count(), 0);
  EXPECT_EQ(Text(dialog::kExplanation), "Nenhuma unidade se chama \"furlong\".");
  ClickEntry(*source_, "Metro (m)");
  // "s" is the symbol of Segundo, but a target is sought only within the category of the source.
  // With a length as source it is unknown, and the message names that category.
  TypeInto(target_->edit(), "s");
  Focus(value_);
  EXPECT_EQ(target_->CurrentIndex(), -1);
  EXPECT_EQ(Text(dialog::kExplanation), "Nenhuma unidade de Comprimento se chama \"s\".");
  EXPECT_FALSE(CopyEnabled());
}

TEST_F(MainDialog, ATypedTargetNameConvertsAndTheResultCopies) {
  Open();
  ClickEntry(*source_, "Milha (mi)");
  TypeInto(target_->edit(), "quilômetro");  // a beginning chooses nothing
  Focus(value_);
  EXPECT_EQ(target_->CurrentIndex(), -1);
  TypeInto(target_->edit(), "quilômetro (KM)");
  Focus(value_);
  EXPECT_EQ(target_->CurrentIndex(), target_->FindExact("Quilômetro (km)"));
  EXPECT_EQ(Text(dialog::kExplanation),
            "Multiplique Milha (mi) por 1.60934 para converter para Quilômetro (km).");
  // The value is repeated as typed, "1.00", while the computed numbers carry six significant
  // digits.
  EXPECT_EQ(Text(dialog::kResult),
            "1.00 Milha (mi) is 1.60934 Quilômetro (km).\n"
            "1.00 Quilômetro (km) is 0.621371 Milha (mi).");
  ASSERT_TRUE(CopyEnabled());
  // Emptied first, so that the text found afterwards can only come from the button. What is copied
  // is the number of the first result line, without its unit.
  QApplication::clipboard()->clear();
  Click(dialog::kCopyButton);
  EXPECT_EQ(QApplication::clipboard()->text(), "1.60934");
}

// Long unit names wrap into as many lines as they need: the whole result stays readable,
// and it can be selected.
TEST_F(MainDialog, LongNamesShowTheWholeResult) {
  // Built here rather than through Open because the long names are in the shipped data. The
  // control pointers must then be fetched again, as they have to belong to this dialog.
  dialog_ = std::make_unique<MezuraDialog>(
      MezuraDialog::Options{MEZURA_SHIPPED_DATA, settingsPath_, FixturePath("no_help.md")});
  ShowActive(*dialog_);
  source_ = Control<SimpleComboBox>(*dialog_, dialog::kSourceList);
  target_ = Control<SimpleComboBox>(*dialog_, dialog::kTargetList);
  value_ = Control<QLineEdit>(*dialog_, dialog::kValueField);
  struct Pair {
    const char* source;
    const char* target;
    const char* value;
  };
  for (const Pair& pair : {Pair{"Tonelada equivalente de petróleo (tep, toe)",
                                "Unidade térmica britânica termoquímica (BTU th)", "1234567"},
                           Pair{"Milha de agrimensura dos EUA (mi EUA)", "Braça", "1.00"}}) {
    ClickEntry(*source_, QString::fromUtf8(pair.source));
    // The focus must leave the source before a target entry can be clicked, since that fills the
    // list.
    Focus(target_->edit());
    ClickEntry(*target_, QString::fromUtf8(pair.target));
    TypeInto(value_, pair.value);
    QLabel* result = Control<QLabel>(*dialog_, dialog::kResult);
    // The second result line ends with the source unit, so finding its name and the full stop at
    // the end shows that the text was not shortened.
    EXPECT_TRUE(result->text().endsWith(QString::fromUtf8(pair.source) + ".")) << pair.source;
    EXPECT_TRUE(result->textInteractionFlags() & Qt::TextSelectableByMouse);
    ExpectNoTextCut(*dialog_);
  }
  // The long names in the lists are scrolled to, not cut short.
  QListWidget* list = source_->list();
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
  // A maximum above zero means that the entries are wider than the list, so there is something to
  // scroll to.
  EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
}

TEST_F(MainDialog, EveryChangeOfTheValueConverts) {
  Open();
  ClickEntry(*source_, "Metro (m)");
  Focus(target_->edit());
  ClickEntry(*target_, "Quilômetro (km)");
  TypeInto(value_, "2500");
  // 2500 / 1000 gives 2.50000 one way; 2500 × 1000 = 2,500,000 the other way comes out in exponent
  // form.
  EXPECT_EQ(Text(dialog::kResult),
            "2500 Metro (m) is 2.50000 Quilômetro (km).\n"
            "2500 Quilômetro (km) is 2.50000E+06 Metro (m).");
  // Both units stay chosen, but a value that cannot be read replaces the earlier result and
  // disables copying, so no stale number can be copied.
  TypeInto(value_, "1 2");
  EXPECT_EQ(Text(dialog::kResult), "Unable to convert...");
  EXPECT_FALSE(CopyEnabled());
}

TEST_F(MainDialog, TemperaturesConvertByScale) {
  Open();
  ClickEntry(*source_, "Graus Celsius (°C)");
  Focus(target_->edit());
  ClickEntry(*target_, "Graus Fahrenheit (°F)");
  TypeInto(value_, "100");
  EXPECT_EQ(Text(dialog::kExplanation), "9/5 × °C + 32 = °F");
  // 100 × 9/5 + 32 = 212, and back (100 - 32) × 5/9 = 37.7778. A whole temperature is shown
  // without padding zeros, unlike the lengths above.
  EXPECT_EQ(Text(dialog::kResult), "100 °C = 212 °F\n100 °F = 37.7778 °C");
  EXPECT_EQ(dialog_->ResultText(), "212");
}

TEST_F(MainDialog, ReturningToTheSourceClearsTheTargetSide) {
  Open();
  ClickEntry(*source_, "Metro (m)");
  Focus(target_->edit());
  ClickEntry(*target_, "Quilômetro (km)");
  // Makes sure that there is a result to clear; otherwise the checks below would pass on an
  // untouched dialog.
  ASSERT_TRUE(CopyEnabled());
  // The focus alone clears the target side, even though the source text has not changed.
  Focus(source_->edit());
  EXPECT_EQ(target_->Count(), 0);
  EXPECT_EQ(TargetCaption(), "Unidade Destino");
  EXPECT_EQ(Text(dialog::kExplanation), "");
  EXPECT_EQ(Text(dialog::kResult), "");
  EXPECT_EQ(dialog_->ResultText(), "");
  EXPECT_FALSE(CopyEnabled());
}

TEST_F(MainDialog, AUnitWithoutCategoryNameHasNoTargets) {
  Open();
  // Targets are found by category name, so a unit without one gets an empty list, and the caption
  // stays bare before and after the focus moves.
  ClickEntry(*source_, "Coisa sem categoria");
  EXPECT_EQ(TargetCaption(), "Unidade Destino");
  Focus(value_);
  EXPECT_EQ(target_->Count(), 0);
  EXPECT_EQ(TargetCaption(), "Unidade Destino");
}

TEST_F(MainDialog, ALocaleChangeResetsTheValueWithTheNewSeparator) {
  Open();
  ClickEntry(*source_, "Metro (m)");
  Focus(target_->edit());
  ClickEntry(*target_, "Quilômetro (km)");
  OverrideSystemSeparators(Separators{".", ","});
  QEvent change(QEvent::LocaleChange);
  // sendEvent returns after the dialog has handled the change, so the override can be lifted at
  // once. A posted event would be handled too late to see it.
  QApplication::sendEvent(dialog_.get(), &change);
  OverrideSystemSeparators(std::nullopt);
  EXPECT_EQ(value_->text(), "1,00");
  // The point now groups thousands and the comma marks decimals, so this is 1234.5. Divided by
  // 1000 it gives 1,23450, and multiplied by 1000 it gives 1,23450E+06.
  TypeInto(value_, "1.234,5");
  EXPECT_EQ(Text(dialog::kResult),
            "1.234,5 Metro (m) is 1,23450 Quilômetro (km).\n"
            "1.234,5 Quilômetro (km) is 1,23450E+06 Metro (m).");
}

TEST_F(MainDialog, ClosingWritesTheSettings) {
  Open();
  Click(dialog::kCloseButton);
  EXPECT_EQ(dialog_->result(), dialog::kCloseButton);
  // Without an earlier file the defaults are written out: every category letter, and archaic units
  // on.
  EXPECT_EQ(ReadFile(settingsPath_), "[Filter]\nLastFilter=LVAMTEOPFSDNCKRXUZQW\nArchaic=1\n");
}

TEST_F(MainDialog, EscapeClosesAndWritesTheSettingsToo) {
  WriteFile(settingsPath_, "; kept\n[Filter]\nArchaic=0\nOther=x\n");
  Open();
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_EQ(dialog_->result(), dialog::kEscape);
  // Lines that the dialog does not know, the comment and Other=x, survive the write, and Archaic
  // keeps its place. The missing LastFilter is added at the end with every letter, since an absent
  // key means no restriction.
  EXPECT_EQ(ReadFile(settingsPath_),
            "; kept\n[Filter]\nArchaic=0\nOther=x\nLastFilter=LVAMTEOPFSDNCKRXUZQW\n");
}

// A full disk at the close: the box names the file and the reason, Retry writes once there is
// room, and the older file stays as it was meanwhile.
TEST_F(MainDialog, SettingsThatCannotBeWrittenAreSaidAndRetried) {
  const QByteArray old = "[Filter]\nLastFilter=ZL\nArchaic=0\n";
  WriteFile(settingsPath_, old);
  Open();
  // Created after the old file is written and the dialog is open, so that the failure falls on the
  // write at the close.
  auto full = std::make_unique<numora::test::FullDisk>(numora::test::FullAt::Write);
  QString shown;
  WithModal([&] { Click(dialog::kCloseButton); },
            [&](QWidget* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              ASSERT_NE(box, nullptr);
              EXPECT_EQ(box->objectName(), "cannotWriteSettings");
              shown = box->text();
              // Read while the box is still up: the failed attempt must not have emptied or
              // shortened the old file.
              EXPECT_EQ(ReadFile(settingsPath_), QString::fromUtf8(old));
              full.reset();  // room again
              box->button(QMessageBox::Retry)->click();
            });
  EXPECT_EQ(shown, "Não pode gravar: " + settingsPath_ + "\nRazão: " + std::strerror(ENOSPC));
  // The close continues after the successful retry and ends with the code of the button that began
  // it.
  EXPECT_EQ(dialog_->result(), dialog::kCloseButton);
  EXPECT_EQ(ReadFile(settingsPath_), "[Filter]\nLastFilter=ZL\nArchaic=0\n");
}

TEST_F(MainDialog, TheSettingsDecideWhichUnitsOpen) {
  WriteFile(settingsPath_, "[Filter]\nLastFilter=ZL\nArchaic=0\n");
  Open();
  // Z and L let through times and lengths only, and Archaic=0 removes Braça. The list is sorted by
  // name, whatever the order of the letters in the filter.
  EXPECT_EQ(Entries(*source_), (QStringList{"Metro (m)", "Milha (mi)", "Minuto (min)",
                                            "Quilômetro (km)", "Segundo (s)"}));
  dialog_.reset();
  // An empty LastFilter is not the same as a missing one: it admits no category, so the list opens
  // empty.
  WriteFile(settingsPath_, "[Filter]\nLastFilter=\n");
  Open();
  EXPECT_EQ(source_->Count(), 0);
}

TEST_F(MainDialog, TheFiltersOkReloadsTheLists) {
  Open();
  ClickEntry(*source_, "Metro (m)");
  Focus(target_->edit());
  ASSERT_EQ(target_->Count(), 4);
  ClickEntry(*target_, "Quilômetro (km)");
  ASSERT_TRUE(CopyEnabled());
  WithModal([&] { Click(dialog::kFilterButton); },
            [](QWidget* filter) {
              // Every category is in: "Mostra Todas Unidades" is checked and goes first.
              ClickCheckBox(Control<QCheckBox>(*filter, dialog::kAllUnitsBox));
              // The box is found by its caption because its id depends on the sorted order. It
              // accepts the click only now that the all-units box no longer disables it.
              for (QCheckBox* box : filter->findChildren<QCheckBox*>()) {
                if (box->text() == "Comprimento") ClickCheckBox(box);
              }
              QTest::mouseClick(Control<QPushButton>(*filter, dialog::kFilterOk), Qt::LeftButton);
            });
  EXPECT_EQ(dialog_->Settings().categories.find('L'), std::string::npos);
  EXPECT_EQ(Entries(*source_),
            (QStringList{"Coisa sem categoria", "Graus Celsius (°C)", "Graus Fahrenheit (°F)",
                         "Minuto (min)", "Segundo (s)"}));
  EXPECT_EQ(target_->Count(), 0);  // no entry points at a freed unit
  // The result of units no longer listed goes with them.
  EXPECT_EQ(TargetCaption(), "Unidade Destino");
  EXPECT_EQ(Text(dialog::kExplanation), "");
  EXPECT_EQ(Text(dialog::kResult), "");
  EXPECT_FALSE(CopyEnabled());
  Click(dialog::kCloseButton);
  // Removing L leaves the other letters in their order, and closing writes the filter as edited.
  EXPECT_TRUE(ReadFile(settingsPath_).contains("LastFilter=VAMTEOPFSDNCKRXUZQW\n"));
}

TEST_F(MainDialog, ArchaicOffAndCancelKeepsTheListsUntilTheNextReload) {
  Open();
  auto clickArchaicThen = [](int button) {
    // The button is captured by value because the outer parameter is gone by the time WithModal
    // runs the inner function.
    return [button](QWidget* filter) {
      ClickCheckBox(Control<QCheckBox>(*filter, dialog::kArchaicBox));
      QTest::mouseClick(Control<QPushButton>(*filter, button), Qt::LeftButton);
    };
  };
  WithModal([&] { Click(dialog::kFilterButton); }, clickArchaicThen(dialog::kFilterCancel));
  // The archaic switch is stored in spite of Cancel, but no reload follows, so Braça is still in
  // the list on the next line.
  EXPECT_FALSE(dialog_->Settings().archaic);
  EXPECT_GE(source_->FindExact("Braça"), 0);
  WithModal([&] { Click(dialog::kFilterButton); },
            [](QWidget* filter) {
              QTest::mouseClick(Control<QPushButton>(*filter, dialog::kFilterOk), Qt::LeftButton);
            });
  // The second visit only presses OK. Its reload applies the archaic setting left behind by the
  // cancelled visit.
  EXPECT_EQ(source_->FindExact("Braça"), -1);
}

TEST_F(MainDialog, ThePrefixTableOpensAndCloses) {
  Open();
  int result = -1;
  WithModal([&] { Click(dialog::kPrefixButton); },
            [&](QWidget* prefix) {
              EXPECT_EQ(prefix->objectName(), "PREFIX");
              QTest::mouseClick(Control<QPushButton>(*prefix, dialog::kPrefixClose),
                                Qt::LeftButton);
              // Carried out of the callback in a local, so the check does not need the prefix
              // window afterwards. The starting -1 would show that the callback never ran.
              result = static_cast<QDialog*>(prefix)->result();
            });
  EXPECT_EQ(result, dialog::kPrefixClose);
}

TEST_F(MainDialog, HelpOpensAtTheTopAndGoesWithTheDialog) {
  Open(QString::fromUtf8(MEZURA_HELP_DOCUMENT));
  Click(dialog::kHelpButton);
  auto* window = dialog_->findChild<QWidget*>("mezuraHelp");
  ASSERT_NE(window, nullptr);
  auto* help = window->findChild<QTextBrowser*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(help->toPlainText().startsWith("Mezura"));
  // A cursor at position 0 stands for a document opened at its top.
  EXPECT_EQ(help->textCursor().position(), 0);
  Click(dialog::kCloseButton);
  // Closing only hides the main dialog here; dialog_ still owns it and its child window, so the
  // pointer can still be read.
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainDialog, AMissingHelpDocumentIsReported) {
  Open();
  QString message;
  WithModal([&] { Click(dialog::kHelpButton); },
            [&](QWidget* box) {
              message = static_cast<QMessageBox*>(box)->text();
              // The box is modal, so it must be closed here for the click on the help button to
              // return.
              box->close();
            });
  EXPECT_TRUE(message.contains("no_help.md"));
}

}  // namespace
}  // namespace mezura::test
