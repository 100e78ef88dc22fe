/*
 * Edits a copy of the calculator's registers in a dialog built from a template. The constructor
 * loads one number field per register from the engine, and only accept writes the registers back,
 * so Cancel leaves them as they were. The fields sit on top of the template's edits, so the
 * template has to be built before them.
 */
#include "windows/register_editor.h"

#include <QLineEdit>
#include <QPushButton>

#include "engine/engine.h"
#include "platform/dialog_background.h"
#include "platform/dialog_template.h"
#include "resources/editor_dialogs.h"
#include "windows/core/edited_values.h"
#include "windows/core/viewer_texts.h"
#include "windows/editor_layout.h"
#include "windows/number_field.h"

namespace numora {

using resources::kEditorCancel;
using resources::kEditorOk;
using resources::kFirstRegisterLabel;

RegisterEditor::RegisterEditor(Engine& engine, QWidget* parent) : QDialog(parent), engine_(engine) {
  platform::BuildDialog(*this, resources::kEditRegDialog);
  platform::UseDialogBackground(*this);
  const auto form = [this](Real v) { return DisplayForm(engine_.state, v); };
  for (int k = 0; k < kRegisterCount; ++k) {
    // The template numbers its edits in sequence, so register k is found at the first field's
    // number plus k; accept relies on the same numbering.
    auto* edit = platform::Control<QLineEdit>(*this, resources::kFirstRegisterField + k);
    fields_[k] = new NumberField(*edit, engine_, form, this);
    fields_[k]->SetValue(engine_.machine.reg[k]);
  }
  platform::FitToText(*this);
  AlignHeadingOver(*findChild<QWidget*>("heading0"),
                   *platform::ControlById(*this, kFirstRegisterLabel));
  // The second heading goes over the label ten after the first, where the second half of the
  // registers starts.
  AlignHeadingOver(*findChild<QWidget*>("heading1"),
                   *platform::ControlById(*this, kFirstRegisterLabel + 10));
  KeepButtonsCentred(*this, {platform::Control<QPushButton>(*this, kEditorOk),
                             platform::Control<QPushButton>(*this, kEditorCancel)});
  connect(platform::Control<QPushButton>(*this, resources::kEditorOk), &QPushButton::clicked, this,
          &QDialog::accept);
  connect(platform::Control<QPushButton>(*this, resources::kEditorCancel), &QPushButton::clicked,
          this, &QDialog::reject);
}

// The fields go before the edits they watch: the edits lose the focus as they are destroyed.
RegisterEditor::~RegisterEditor() {
  for (NumberField* field : fields_) delete field;
}

void RegisterEditor::accept() {
  for (int k = 0; k < kRegisterCount; ++k) {
    auto* edit = platform::Control<QLineEdit>(*this, resources::kFirstRegisterField + k);
    // Enter presses OK without moving the focus, so the text in the focused field has to be
    // committed here before the values are read.
    if (focusWidget() == edit) fields_[k]->Commit();
  }
  // Copied before the registers change, because the report below needs the state as it was.
  const MachineState before = engine_.machine;
  for (int k = 0; k < kRegisterCount; ++k) engine_.machine.reg[k] = fields_[k]->Value();
  ReportEditedValues(engine_, before);
  QDialog::accept();
}

}  // namespace numora
