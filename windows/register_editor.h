// The storage-register editor EDITREG ("Altera Registradores..."): the twenty registers
// R0 ... R.9 as fields of a working copy, written back all at once by OK.
#pragma once

#include <QDialog>
#include <array>

#include "engine/machine_state.h"

namespace numora {

struct Engine;
class NumberField;

class RegisterEditor final : public QDialog {
  Q_OBJECT

 public:
  explicit RegisterEditor(Engine& engine, QWidget* parent = nullptr);
  ~RegisterEditor() override;

  // OK: the field being edited is read too (Enter after typing a value stores it).
  void accept() override;

 private:
  Engine& engine_;
  std::array<NumberField*, kRegisterCount> fields_{};
};

}  // namespace numora
