#include "converter/prefix_dialog.h"

#include <QPushButton>

#include "platform/dialog_template.h"
#include "resources/mezura_dialogs.h"

namespace mezura {

PrefixDialog::PrefixDialog(QWidget* parent) : QDialog(parent) {
  numora::platform::BuildDialog(*this, dialog::kPrefixDialog);
  if (parent != nullptr) {
    const numora::platform::DialogUnits units = numora::platform::DialogUnitsOf(font());
    move(parent->mapToGlobal(
        QPoint(units.X(dialog::kPrefixDialog.x), units.Y(dialog::kPrefixDialog.y))));
  }
  auto* close = numora::platform::Control<QPushButton>(*this, dialog::kPrefixClose);
  connect(close, &QPushButton::clicked, this, [this] { done(dialog::kPrefixClose); });
}

void PrefixDialog::reject() {
  done(2);
}

}  // namespace mezura
