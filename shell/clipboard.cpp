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
  if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() > 0x7E) return std::nullopt;
  return static_cast<char>(text[0].unicode());
}

constexpr char kPlainText[] = "text/plain";

// The bytes paste may read: the clipboard's plain text, asked for only when the owner lists a
// plain-text format (so an owner that does not answer is waited for once, not twice) and
// refused by its length before any conversion; nothing otherwise. The toolkit hands the text
// over whole, however long: its length is known only once it has arrived.
std::optional<QByteArray> PasteableClipboardBytes() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->formats().contains(QLatin1String(kPlainText))) return std::nullopt;
  QByteArray bytes = data->data(kPlainText);
  if (bytes.isEmpty() || bytes.size() >= static_cast<qsizetype>(kClipboardTextLimit))
    return std::nullopt;  // no text at all, or too long to be a number
  return bytes;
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
  const std::optional<QByteArray> text = PasteableClipboardBytes();
  if (!text) return std::nullopt;
  return ParseClipboardNumber(std::string_view(text->constData(), text->size()), separators);
}

bool PasteIntoX(Engine& engine, const NumberSeparators& separators) {
  const std::optional<Real> value = ClipboardNumber(separators);
  if (!value) return false;
  PushStack(engine);
  engine.machine.x = *value;
  ShowX(engine);
  return true;
}

}  // namespace numora
