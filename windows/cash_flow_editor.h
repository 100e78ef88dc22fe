// The cash-flow editor EDITCF ("Altera Fluxos de Caixa"): the 21 amounts with their repeat
// counts, the last group in use and the discount rate, as a working copy. Calcula computes
// NPV and IRR of that copy, Copia puts its expanded flows on the clipboard, and only OK
// writes it back to the machine.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "engine/machine_state.h"

class QLineEdit;

namespace numora {

struct Engine;
class NumberField;

class CashFlowEditor final : public QDialog {
  Q_OBJECT

 public:
  // Shows a help topic; without one the Help button is not offered.
  using HelpFunction = std::function<void(int topic)>;

  explicit CashFlowEditor(Engine& engine, QWidget* parent = nullptr, HelpFunction help = {});
  ~CashFlowEditor() override;

  // OK: the field being edited is read too (Enter after typing a value stores it).
  void accept() override;

  void ClearAll();
  void Calculate();
  void CopyFlows();

 private:
  QLineEdit& Edit(int id) const;
  void ConnectButton(int id, void (CashFlowEditor::*action)());
  // Runs a button's work under the editor's own recovery from math faults.
  void RunGuarded(void (CashFlowEditor::*action)());
  void CommitCount(QLineEdit& edit, bool lastGroup);
  // The field that keeps the focus is read first; stay: it goes on being edited.
  void CommitFocusedField(bool stay);
  void EnableRows(int lastGroup);
  void BlankResults();
  std::array<int16_t, kGroupCount> Counts() const;
  // The field in use that shows "Error" (amounts up to the last group, then the rate), or null.
  NumberField* FieldInError(QString& name) const;
  // Says which field shows "Error" and puts the focus there; false when none does.
  bool RefuseFieldInError(const char* doing);
  int LastGroup() const;
  std::array<Real, kGroupCount> Amounts() const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  Engine& engine_;
  std::array<NumberField*, kGroupCount> amounts_{};
  NumberField* rate_ = nullptr;
  HelpFunction help_;
};

}  // namespace numora
