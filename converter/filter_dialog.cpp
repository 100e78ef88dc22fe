#include "converter/filter_dialog.h"

#include <QCheckBox>
#include <QCollator>
#include <QGuiApplication>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "base/language.h"
#include "converter/converter_settings.h"
#include "converter/core/categories.h"
#include "platform/dialog_template.h"
#include "resources/mezura_dialogs.h"

namespace mezura {

using numora::platform::Control;

FilterDialog::FilterDialog(UnitFilter& settings, std::function<void()> reload, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      reload_(std::move(reload)),
      working_(settings.categories.substr(0, kMaxFilterCharacters)) {
  numora::platform::BuildDialog(*this, dialog::kFilterDialog);
  PlaceOverParent();
  Box(dialog::kArchaicBox)->setChecked(settings_.archaic);
  FillCategoryBoxes();
  // A filter of every category is what "Mostra Todas Unidades" stands for: it shows checked,
  // the boxes under it wait as after a click on it.
  ShowAllUnits(AllCategoriesChecked());

  for (int id = dialog::kFirstCategoryBox; id <= dialog::kLastCategoryBox; ++id) {
    QCheckBox* box = Box(id);
    connect(box, &QCheckBox::clicked, this, [this, box] { OnCategoryClicked(box); });
  }
  connect(Box(dialog::kAllUnitsBox), &QCheckBox::clicked, this, &FilterDialog::OnAllUnitsClicked);
  connect(Box(dialog::kArchaicBox), &QCheckBox::clicked, this, &FilterDialog::OnArchaicClicked);
  connect(Control<QPushButton>(*this, dialog::kFilterOk), &QPushButton::clicked, this,
          &FilterDialog::OnOk);
  connect(Control<QPushButton>(*this, dialog::kFilterCancel), &QPushButton::clicked, this,
          &FilterDialog::reject);
}

// At the template's place inside the main dialog, taken again when shown.
void FilterDialog::PlaceOverParent() {
  const QWidget* parent = parentWidget();
  if (parent == nullptr) return;
  const numora::platform::DialogUnits units = numora::platform::DialogUnitsOf(font());
  move(parent->mapToGlobal(
      QPoint(units.X(dialog::kFilterDialog.x), units.Y(dialog::kFilterDialog.y))));
}

void FilterDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOverParent();
}

QCheckBox* FilterDialog::Box(int id) const {
  return Control<QCheckBox>(*this, id);
}

// The nineteen names in the order of the user's language ("Área" among the A's), one a box;
// the twentieth box has no category and stays hidden.
void FilterDialog::FillCategoryBoxes() {
  QStringList names;
  for (const Category& category : kNamedCategories)
    names << QString::fromUtf8(numora::TrUnit(category.name));
  const QCollator collator{QLocale()};
  std::sort(names.begin(), names.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  for (int i = 0; i < kNamedCategoryCount; ++i) {
    QCheckBox* box = Box(dialog::kFirstCategoryBox + i);
    box->setText(names[i]);
    const char letter = CategoryLetterOf(names[i].toStdString());
    box->setChecked(settings_.categories.find(letter) != std::string::npos);
  }
  Box(dialog::kLastCategoryBox)->hide();
  numora::platform::FitToText(*this);  // the names are longer than the template's "Text"
}

void FilterDialog::OnCategoryClicked(QCheckBox* box) {
  const char letter = CategoryLetterOf(box->text().toStdString());
  // A caption that names no category leaves the filter alone.
  if (letter == 0) return;
  const bool present = working_.find(letter) != std::string::npos;
  // A letter is added only when absent, so repeated clicks cannot pile up copies of it.
  if (box->isChecked() && !present) {
    // A filter read from a damaged settings file may be full of other characters: keep
    // only the category letters before adding one more.
    if (working_.size() >= static_cast<size_t>(kMaxFilterCharacters)) {
      std::erase_if(working_, [](char c) { return !IsCategoryLetter(c); });
    }
    // The size is tested again because the clean-up may have removed nothing; a filter still full
    // stays as it is.
    if (working_.size() < static_cast<size_t>(kMaxFilterCharacters)) working_ += letter;
  } else if (!box->isChecked() && present) {
    // This removes every copy of the letter, so one that the settings held twice does not survive
    // the unticking.
    std::erase(working_, letter);
  }
}

bool FilterDialog::AllCategoriesChecked() const {
  for (int i = 0; i < kNamedCategoryCount; ++i) {
    if (!Box(dialog::kFirstCategoryBox + i)->isChecked()) return false;
  }
  return true;
}

void FilterDialog::ShowAllUnits(bool all) {
  Box(dialog::kAllUnitsBox)->setChecked(all);
  for (int id = dialog::kFirstCategoryBox; id <= dialog::kLastCategoryBox; ++id) {
    Box(id)->setEnabled(!all);
  }
}

void FilterDialog::OnAllUnitsClicked() {
  const bool all = Box(dialog::kAllUnitsBox)->isChecked();
  ShowAllUnits(all);
  if (all) working_ = kCategoryLetters;
}

void FilterDialog::OnArchaicClicked() {
  settings_.archaic = Box(dialog::kArchaicBox)->isChecked();
}

void FilterDialog::OnOk() {
  // The filter must be stored before the callback runs: MezuraDialog's reload reads this same
  // UnitFilter, and would otherwise load the units by the old one.
  settings_.categories = working_;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Calling an empty std::function throws, so a dialog made without a callback skips the reload.
  if (reload_) reload_();
  QGuiApplication::restoreOverrideCursor();
  done(kOk);
}

// Escape and the window's close button come here through QDialog. The result is kCancel, 2, where
// the base class would give 0, and working_ is dropped.
void FilterDialog::reject() {
  done(kCancel);
}

}  // namespace mezura
