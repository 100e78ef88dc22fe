// The converter's main dialog MEZURADLG: source units, target units of the same category,
// the value field, the explanation and result lines, and the buttons to copy the result,
// filter the categories, show the SI prefixes, open help and close.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <new>
#include <string>

#include "converter/core/conversion.h"
#include "converter/core/unit_table.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace numora::platform {
class SimpleComboBox;
}

namespace mezura {

inline constexpr char kTargetCaption[] = "Unidade Destino";
inline constexpr char kTargetCaptionWithCategory[] = "Unidade Destino - [%s]";
inline constexpr char kStartValue[] = "1%c00";
inline constexpr char kOutOfMemory[] = "Whoa!, Outta Memory!";
inline constexpr int kMaxCaptionCharacters = 39;
inline constexpr int kMaxTypedNameCharacters = 49;

class MezuraDialog : public QDialog {
  Q_OBJECT

 public:
  struct Options {
    QString dataPath;      // mezura.dat, kept for the reloads of the filter dialog
    QString settingsPath;  // MEZURA.INI
    QString helpPath;      // the help document
    bool controls3d = false;
  };

  explicit MezuraDialog(Options options, QWidget* parent = nullptr);
  ~MezuraDialog() override;

  const UnitTable& Units() const { return units_; }
  const UnitFilter& Settings() const { return settings_; }
  const Separators& CurrentSeparators() const { return separators_; }
  // The text the copy button copies; empty when there is nothing to copy.
  const std::string& ResultText() const { return resultText_; }

  // Empties both lists and reloads the units that pass the filter into the source list.
  void ReloadUnits();
  // Runs the conversion for the current selections and value.
  void ConvertSelection();

 public slots:
  // Escape closes as Encerra does, with its own id.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectControls();
  void CloseWith(int id);
  void ReadSeparatorsAndResetValue();

  void OnSourceFocusEntered();
  void OnSourceChanged(bool editUpdated);
  void FillTargetList();
  void ResolveTypedTarget();
  void SetTargetCaption(const QString& caption);
  QString CaptionFor(const UnitRecord* unit) const;

  void CopyResult();
  void ShowFilterDialog();
  void ShowPrefixDialog();
  void ShowHelp();

  const UnitRecord* Selected(const numora::platform::SimpleComboBox& box) const;

  Options options_;
  UnitTable units_;
  UnitFilter settings_;
  Separators separators_;
  std::string resultText_;
  std::new_handler previousNewHandler_ = nullptr;
  QPointer<QTextBrowser> help_;

  numora::platform::SimpleComboBox* source_;
  numora::platform::SimpleComboBox* target_;
  QGroupBox* targetGroup_;
  QLineEdit* value_;
  QLabel* explanation_;
  QLabel* result_;
  QPushButton* copy_;
};

}  // namespace mezura
