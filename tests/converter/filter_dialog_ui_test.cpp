// The category filter and SI prefix dialogs on their own.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "converter/filter_dialog.h"
#include "converter/prefix_dialog.h"
#include "converter/system_separators.h"
#include "dialog_test_support.h"

namespace mezura::test {
namespace {

// Works the category filter dialog and the SI prefix dialog with simulated clicks and keys, then
// checks what they show and what they leave behind. Open builds a dialog over settings_ with a
// callback that counts reloads, so a test can tell the edit in progress, read through
// WorkingFilter, from the stored filter and from a request to reload. Open must come first,
// because the helpers reach their controls through dialog_. The prefix dialog takes no settings;
// its test stands outside the fixture and varies the system separators instead.
class FilterDialogTest : public testing::Test {
 protected:
  void Open(const std::string& filter, bool archaic) {
    settings_ = UnitFilter{filter, archaic};
    // When a test opens twice, the new dialog is built before the assignment destroys the old one,
    // so settings_ is replaced while the old dialog still exists.
    dialog_ = std::make_unique<FilterDialog>(settings_, [this] { ++reloads_; });
    ShowActive(*dialog_);
  }
  QCheckBox* Box(int id) const { return Control<QCheckBox>(*dialog_, id); }
  // Looks a category up by caption because the order of the boxes follows the locale, so an id
  // names no fixed category. The result is null when no caption matches exactly, accents included.
  QCheckBox* BoxNamed(const QString& name) const {
    for (int id = dialog::kFirstCategoryBox; id <= dialog::kLastCategoryBox; ++id) {
      if (Box(id)->text() == name) return Box(id);
    }
    return nullptr;
  }
  void Click(QCheckBox* box) { ClickCheckBox(box); }
  void Press(int id) { QTest::mouseClick(Control<QPushButton>(*dialog_, id), Qt::LeftButton); }

  // Declared before dialog_ so that the dialog, which writes here and whose callback counts in
  // reloads_, is destroyed first.
  UnitFilter settings_;
  int reloads_ = 0;
  std::unique_ptr<FilterDialog> dialog_;
};

TEST_F(FilterDialogTest, BoxesShowTheCategoriesInTheLocalesOrder) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  Open("LZ", true);
  // The C locale returns before the checks, so the expected order must have been settled during
  // Open. Plain code-point order would put "Área" after "Volume".
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(dialog_->objectName(), "FILTER");
  EXPECT_EQ(dialog_->windowTitle(), "Filtro...");
  const QStringList expected{"Aceleração",
                             "Área",
                             "Comprimento",
                             "Concentração",
                             "Corrente Elétrica",
                             "Densidade",
                             "Energia",
                             "Força",
                             "Hidráulica",
                             "Iluminação",
                             "Intensidade Luminosa",
                             "Peso e Massa",
                             "Potência",
                             "Pressão",
                             "Temperatura",
                             "Tempo",
                             "Velocidade",
                             "Viscosidade",
                             "Volume"};
  QStringList shown, checked;
  for (int i = 0; i < 19; ++i) {
    QCheckBox* box = Box(dialog::kFirstCategoryBox + i);
    shown << box->text();
    if (box->isChecked()) checked << box->text();
  }
  EXPECT_EQ(shown, expected);
  // L stands for Comprimento and Z for Tempo, so "LZ" checks two boxes and leaves the other 17
  // clear.
  EXPECT_EQ(checked, (QStringList{"Comprimento", "Tempo"}));
  EXPECT_TRUE(Box(dialog::kLastCategoryBox)->isHidden());
  EXPECT_TRUE(Box(dialog::kArchaicBox)->isChecked());
  EXPECT_FALSE(Box(dialog::kAllUnitsBox)->isChecked());
}

// Every category checked is what "Mostra Todas Unidades" says; the boxes wait under it.
TEST_F(FilterDialogTest, AllUnitsIsCheckedWhenEveryCategoryIs) {
  // The second string has 19 letters, as many as there are named categories, and must count as all
  // units too.
  for (const std::string& filter :
       {std::string(kCategoryLetters), std::string("LVAMTEOPFSDNCKRXUZQ")}) {
    Open(filter, true);
    EXPECT_TRUE(Box(dialog::kAllUnitsBox)->isChecked()) << filter;
    EXPECT_FALSE(BoxNamed("Tempo")->isEnabled());
    Click(Box(dialog::kAllUnitsBox));
    EXPECT_TRUE(BoxNamed("Tempo")->isEnabled());
    // With the all-units box cleared, OK gives back the string that came in: the 19-letter filter
    // gains no letter and keeps its order.
    Press(dialog::kFilterOk);
    EXPECT_EQ(settings_.categories, filter);
  }
  Open("LVAMTEOPFSDNCKRXUZ", true);  // no Q
  EXPECT_FALSE(Box(dialog::kAllUnitsBox)->isChecked());
  EXPECT_TRUE(BoxNamed("Tempo")->isEnabled());
}

TEST_F(FilterDialogTest, NoTextIsCut) {
  Open(kCategoryLetters, true);
  ExpectNoTextCut(*dialog_);
}

TEST_F(FilterDialogTest, OkTakesTheEditedFilterAndReloads) {
  Open("LZ", true);
  // The first click clears Tempo and the second checks Área, so the working filter goes from "LZ"
  // to "L" to "LA".
  Click(BoxNamed("Tempo"));
  Click(BoxNamed("Área"));
  EXPECT_TRUE(BoxNamed("Área")->isChecked());
  EXPECT_EQ(dialog_->WorkingFilter(), "LA");
  EXPECT_EQ(settings_.categories, "LZ");  // nothing changes before OK
  Press(dialog::kFilterOk);
  EXPECT_EQ(dialog_->result(), FilterDialog::kOk);
  EXPECT_EQ(settings_.categories, "LA");
  EXPECT_EQ(reloads_, 1);
}

TEST_F(FilterDialogTest, AllUnitsTakesEveryLetterWhateverTheBoxesShow) {
  Open("L", true);
  Click(Box(dialog::kAllUnitsBox));
  EXPECT_FALSE(BoxNamed("Tempo")->isEnabled());
  EXPECT_EQ(dialog_->WorkingFilter(), kCategoryLetters);
  Click(Box(dialog::kAllUnitsBox));
  EXPECT_TRUE(BoxNamed("Tempo")->isEnabled());
  // Checking all units put every letter in the working filter but left the category boxes alone.
  // Tempo therefore still looks clear, and OK stores all the letters rather than "L".
  EXPECT_FALSE(BoxNamed("Tempo")->isChecked());
  Press(dialog::kFilterOk);
  EXPECT_EQ(settings_.categories, kCategoryLetters);
}

TEST_F(FilterDialogTest, TheArchaicSwitchActsAtOnceAndCancelKeepsTheFilter) {
  Open("LZ", true);
  Click(BoxNamed("Tempo"));
  Click(Box(dialog::kArchaicBox));
  // The switch writes to settings_ on the click, ahead of OK, and Cancel does not take it back. No
  // reload is asked for, and the edit of the categories is dropped.
  EXPECT_FALSE(settings_.archaic);
  Press(dialog::kFilterCancel);
  EXPECT_EQ(dialog_->result(), FilterDialog::kCancel);
  EXPECT_FALSE(settings_.archaic);
  EXPECT_EQ(settings_.categories, "LZ");
  EXPECT_EQ(reloads_, 0);
}

TEST_F(FilterDialogTest, EscapeCancels) {
  Open("LZ", false);
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_EQ(dialog_->result(), FilterDialog::kCancel);
  EXPECT_EQ(reloads_, 0);
}

TEST_F(FilterDialogTest, ADamagedFilterStillTakesANewLetter) {
  Open("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true);
  // The overlong string is cut to 24 characters. The next click must also drop the useless ones,
  // or Z would find no room.
  EXPECT_EQ(dialog_->WorkingFilter().size(), 24u);
  Click(BoxNamed("Tempo"));
  EXPECT_EQ(dialog_->WorkingFilter(), "Z");
}

TEST(PrefixDialog, ShowsTheTableAndEndsWithTheCommandsId) {
  OverrideSystemSeparators(Separators{",", "."});
  PrefixDialog dialog;
  // Lifted before any label is read, so the texts must have been made in the constructor.
  OverrideSystemSeparators(std::nullopt);
  ShowActive(dialog);
  EXPECT_EQ(dialog.objectName(), "PREFIX");
  EXPECT_EQ(dialog.windowTitle(),
            "Prefixos Utilizados Internacionalmente (Système International d'Unités)");
  const QStringList names = Control<QLabel>(dialog, dialog::kPrefixNameColumn)->text().split('\n');
  const QStringList symbols =
      Control<QLabel>(dialog, dialog::kPrefixSymbolColumn)->text().split('\n');
  const QStringList multiples =
      Control<QLabel>(dialog, dialog::kPrefixMultipleColumn)->text().split('\n');
  const QStringList powers =
      Control<QLabel>(dialog, dialog::kPrefixPowerColumn)->text().split('\n');
  // From exa down to atto, one row each, every column with as many rows.
  ASSERT_EQ(names.size(), 17);
  ASSERT_EQ(symbols.size(), 17);
  ASSERT_EQ(powers.size(), 17);
  ASSERT_EQ(multiples.size(), 17);
  // The exponents run 18, 15, 12, 9, 6, 3, 2, 1, 0 and then mirror below zero. Row 8 is therefore
  // 10^0, row 9 is 10^-1 and row 12 is 10^-6, the micro row.
  EXPECT_EQ(names[0], "exa");
  EXPECT_EQ(symbols[1], "P");
  EXPECT_EQ(powers[1], "10^15");
  EXPECT_EQ(names[8], "unity");
  // Unity has no symbol but still takes a line. The split keeps empty parts, so the rows of the
  // columns stay aligned.
  EXPECT_EQ(symbols[8], "");
  EXPECT_EQ(powers[8], "10^0");
  EXPECT_EQ(symbols[12], "µ");
  EXPECT_EQ(multiples[0], "1,000,000,000,000,000,000");
  EXPECT_EQ(multiples[16], "0.000 000 000 000 000 001");
  EXPECT_EQ(powers[16], "10^-18");
  {
    // Under Brazilian separators the multiples read as the person writes numbers.
    OverrideSystemSeparators(Separators{".", ","});
    PrefixDialog brazilian;
    OverrideSystemSeparators(std::nullopt);
    const QStringList shown =
        Control<QLabel>(brazilian, dialog::kPrefixMultipleColumn)->text().split('\n');
    EXPECT_EQ(shown[0], "1.000.000.000.000.000.000");
    EXPECT_EQ(shown[9], "0,1");
  }
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), 2);
  // The same object is shown again after Escape, so closing must leave the dialog usable and the
  // second result must replace the first.
  ShowActive(dialog);
  QTest::mouseClick(Control<QPushButton>(dialog, dialog::kPrefixClose), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), 1);
}

}  // namespace
}  // namespace mezura::test
