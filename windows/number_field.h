// An edit field of the editors that holds one real of the working copy: on entering it shows
// the value with 15 significant digits in the user's decimal separator, selected; on leaving
// it reads the text with the user's separators, as Paste reads the clipboard. A text it cannot read
// is kept aside and the field says "Error", while the value stays what it was.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "engine/machine_state.h"

class QLineEdit;

namespace numora {

struct Engine;

class NumberField final : public QObject {
  Q_OBJECT

 public:
  using FormFunction = std::function<std::string(Real)>;

  // form gives the text shown while the field does not have the focus; the field is made wide
  // enough for the widest of those (once the dialog is fitted to its texts).
  NumberField(QLineEdit& edit, const Engine& engine, FormFunction form, QObject* parent);

  Real Value() const { return value_; }
  bool Pending() const { return pending_; }
  QLineEdit& Edit() const { return edit_; }
  // A new value, shown in the field's resting form.
  void SetValue(Real value);
  // Reads the text as leaving the field does.
  void Commit();
  // Reads the text and goes on editing: a button pressed while the field keeps the focus.
  void CommitAndStay();

 signals:
  void committed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Enter();

  QLineEdit& edit_;
  const Engine& engine_;
  FormFunction form_;
  Real value_ = 0;
  bool pending_ = false;
  QString pendingText_;
};

}  // namespace numora
