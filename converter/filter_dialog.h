// The category filter dialog FILTER: one box per named category, "all units", and the
// archaic switch. The filter changes only on OK (which reloads the units); the archaic
// switch changes at every click of its box, even when the dialog is cancelled.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "converter/core/unit_table.h"

class QCheckBox;

namespace mezura {

class FilterDialog : public QDialog {
  Q_OBJECT

 public:
  enum Result { kOk = 1, kCancel = 2 };

  // settings is the converter's own: OK writes the filter into it and calls reload.
  FilterDialog(UnitFilter& settings, std::function<void()> reload, QWidget* parent = nullptr);

  const std::string& WorkingFilter() const { return working_; }

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void PlaceOverParent();
  void FillCategoryBoxes();
  void OnCategoryClicked(QCheckBox* box);
  void OnAllUnitsClicked();
  bool AllCategoriesChecked() const;
  // Checks "Mostra Todas Unidades" or not; the category boxes are usable only without it.
  void ShowAllUnits(bool all);
  void OnArchaicClicked();
  void OnOk();
  QCheckBox* Box(int id) const;

  UnitFilter& settings_;
  std::function<void()> reload_;
  std::string working_;
  bool keepPlace_ = false;  // from the show until the window system first moved it
};

}  // namespace mezura
