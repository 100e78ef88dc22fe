/*
 * Carries the number in X to the clipboard and back as text. PasteIntoX goes through
 * ClipboardNumber, which hands the text to ParseClipboardNumber, and touches the engine only when
 * a value comes back, so a refused paste leaves the stack as it was.
 */
#include "shell/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "engine/display.h"
#include "engine/stack.h"

namespace numora {
namespace {

// The first character of a separator when it is one plain ASCII character.
std::optional<char> PlainCharacter(const QString& text) {
  // 0x20 to 0x7E is printable ASCII, so the cast to char keeps the value; a no-break space (0xA0)
  // gives nullopt.
  if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7E) return std::nullopt;
  return static_cast<char>(text[0].unicode());
}

}  // namespace

PasteSeparators::PasteSeparators(const QLocale& locale)
    : currency_(locale.currencySymbol().toStdString()) {
  thousands_ = PlainCharacter(locale.groupSeparator()).value_or(thousands_);
  decimal_ = PlainCharacter(locale.decimalPoint()).value_or(decimal_);
}

void CopyX(const Engine& engine) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardTextOf(engine.machine.x)));
}

std::optional<Real> ClipboardNumber(const NumberSeparators& separators) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) return std::nullopt;
  const QByteArray text = data->text().toUtf8();
  if (text.isEmpty()) return std::nullopt;  // no text at all is no number
  return ParseClipboardNumber(std::string_view(text.constData(), text.size()), separators);
}

bool PasteIntoX(Engine& engine, const NumberSeparators& separators) {
  const std::optional<Real> value = ClipboardNumber(separators);
  if (!value) return false;
  // The lift must precede the store, or the pasted value would be lifted and the old X lost.
  PushStack(engine);
  engine.machine.x = *value;
  ShowX(engine);
  return true;
}

}  // namespace numora
