#include "windows/number_field.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "base/language.h"
#include "base/number_text.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "platform/dialog_template.h"
#include "windows/core/viewer_texts.h"

namespace numora {
namespace {

constexpr const char* kErrorText = TrLater("Error");

// The widest of the longest fixed form (nine integer digits), the longest scientific one and
// the longest text shown while the field is edited (15 digits and an exponent), so that a
// number being edited is seen whole.
QString WidestForm(const NumberField::FormFunction& form, const EngineState& s) {
  QString widest = QString::fromStdString(form(-888888888.888888888L));
  for (const std::string& text :
       {form(-8.88888888888888E-888L), FullPrecisionForm(s, -8.88888888888888E-888L)}) {
    if (static_cast<int>(text.size()) > widest.size()) widest = QString::fromStdString(text);
  }
  return widest;
}

}  // namespace

NumberField::NumberField(QLineEdit& edit, const Engine& engine, FormFunction form, QObject* parent)
    : QObject(parent), edit_(edit), engine_(engine), form_(std::move(form)) {
  edit_.setMaxLength(kFieldTextMax);
  edit_.installEventFilter(this);
  edit_.setProperty(platform::kWidestTextProperty, WidestForm(form_, engine_.state));
}

void NumberField::SetValue(Real value) {
  value_ = value;
  pending_ = false;
  pendingText_.clear();
  edit_.setText(QString::fromStdString(form_(value_)));
}

bool NumberField::eventFilter(QObject* watched, QEvent* event) {
  const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
  // The field's own context menu takes the focus for a moment: the edit goes on under it.
  if (watched == &edit_ && focusChange &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    if (event->type() == QEvent::FocusIn) Enter();
    if (event->type() == QEvent::FocusOut) Commit();
  }
  return QObject::eventFilter(watched, event);
}

void NumberField::Enter() {
  edit_.setText(pending_ ? pendingText_
                         : QString::fromStdString(FullPrecisionForm(engine_.state, value_)));
  edit_.selectAll();
}

void NumberField::CommitAndStay() {
  Commit();
  Enter();
}

void NumberField::Commit() {
  // A field left as it was shown keeps its exact value: the 15 digits shown are not all of it.
  if (!pending_ && !edit_.isModified()) {
    edit_.setText(QString::fromStdString(form_(value_)));
    emit committed();
    return;
  }
  const QString text = edit_.text();
  if (pending_ && text == QString::fromUtf8(Tr(kErrorText))) {
    emit committed();
    return;  // not entered since it failed: still the same unread text
  }
  const std::string typed = text.toStdString();
  if (const auto value = ParseNumberText(typed, UserSeparators(engine_.state))) {
    SetValue(*value);
  } else {
    pending_ = true;
    pendingText_ = text;
    edit_.setText(QString::fromUtf8(Tr(kErrorText)));
  }
  emit committed();
}

}  // namespace numora
