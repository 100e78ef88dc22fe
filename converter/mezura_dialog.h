// The converter's main dialog MEZURADLG: source units, target units of the same category,
// the value field, the explanation and result lines, and the buttons to copy the result,
// filter the categories, show the SI prefixes, open help and close.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <new>
#include <string>

#include "base/language.h"
#include "converter/core/conversion.h"
#include "converter/core/unit_table.h"
#include "platform/help_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numora::platform {
class SimpleComboBox;
}  // namespace numora::platform

namespace mezura {

inline constexpr const char* kTargetCaption = numora::TrLater("Unidade Destino");
inline constexpr const char* kTargetCaptionWithCategory = numora::TrLater("Unidade Destino - [%s]");
inline constexpr char kStartValue[] = "1%c00";
inline constexpr const char* kOutOfMemory = numora::TrLater("Whoa!, Outta Memory!");
// The settings file that cannot be written at the close, with the file and the reason.
inline constexpr const char* kCannotWriteSettings =
    numora::TrLater("Não pode gravar: %1\nRazão: %2");
inline constexpr int kMaxCaptionCharacters = 39;
inline constexpr int kMaxTypedNameCharacters = 49;

class MezuraDialog : public QDialog {
  Q_OBJECT

 public:
  struct Options {
    QString dataPath;      // mezura.dat, kept for the reloads of the filter dialog
    QString settingsPath;  // MEZURA.INI
    QString helpPath;      // the converter's page of the help documents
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
  void SaveSettings();
  void CloseWith(int id);
  void ReadSeparatorsAndResetValue();

  void OnSourceFocusEntered();
  // No target units, caption, explanation or result; nothing to copy.
  void ClearTargetSide();
  void OnSourceChanged(bool editUpdated);
  void FillTargetList();
  void ResolveTypedTarget();
  // The category of the units in the target list, or 0 when it is empty.
  char TargetCategory() const;
  // Why a typed source or target name leaves nothing to convert; empty when nothing is typed.
  std::string WhyNothingConverts() const;
  void ShowWhyNothingConverts(const std::string& why);
  void SetTargetCaption(const QString& caption);
  // The target caption with the category name that takes the most room.
  QString WidestTargetCaption() const;
  // Puts the explanation and result texts up and fits the dialog round them.
  void ShowConversion(const QString& explanation, const QString& result);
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
  QPointer<numora::platform::HelpWindow> help_;

  numora::platform::SimpleComboBox* source_;
  numora::platform::SimpleComboBox* target_;
  QGroupBox* targetGroup_;
  QLineEdit* value_;
  QLabel* explanation_;
  QLabel* result_;
  QPushButton* copy_;
};

}  // namespace mezura
