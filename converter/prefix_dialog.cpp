#include "converter/prefix_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "converter/system_separators.h"
#include "platform/dialog_template.h"
#include "resources/mezura_dialogs.h"

namespace mezura {
namespace {

// The table writes its multiples with "," between thousands and "." before the decimals; the
// person reads them with the separators of the system, as every other number.
QString InSeparators(const QString& multiples, const Separators& separators) {
  QString text;
  for (const QChar c : multiples) {
    if (c == ',')
      text += QString::fromStdString(separators.thousands);
    else if (c == '.')
      text += QString::fromStdString(separators.decimal);
    else
      text += c;
  }
  return text;
}

}  // namespace

PrefixDialog::PrefixDialog(QWidget* parent) : QDialog(parent) {
  numora::platform::BuildDialog(*this, dialog::kPrefixDialog);
  if (parent != nullptr) {
    const numora::platform::DialogUnits units = numora::platform::DialogUnitsOf(font());
    move(parent->mapToGlobal(
        QPoint(units.X(dialog::kPrefixDialog.x), units.Y(dialog::kPrefixDialog.y))));
  }
  auto* multiples = numora::platform::Control<QLabel>(*this, dialog::kPrefixMultipleColumn);
  multiples->setText(InSeparators(multiples->text(), SystemSeparators()));
  auto* close = numora::platform::Control<QPushButton>(*this, dialog::kPrefixClose);
  connect(close, &QPushButton::clicked, this, [this] { done(dialog::kPrefixClose); });
}

// The base class would end with 0 instead, a different result for the caller of exec.
void PrefixDialog::reject() {
  done(2);
}

}  // namespace mezura
