#include "shell/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "engine/entry.h"

namespace numora {
namespace {

constexpr char kPlainText[] = "text/plain";

// The bytes paste may read: the clipboard's plain text, asked for only when the owner lists a
// plain-text format and refused by its length before any conversion of ours; nothing
// otherwise. The toolkit hands the text over whole, however long: its length is known only
// once it has arrived.
std::optional<QByteArray> PasteableClipboardBytes() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->formats().contains(QLatin1String(kPlainText))) return std::nullopt;
  QByteArray bytes = data->data(kPlainText);
  if (bytes.isEmpty() || bytes.size() >= static_cast<qsizetype>(kClipboardTextLimit))
    return std::nullopt;  // no text at all, or too long to be a number
  return bytes;
}

}  // namespace

void CopyX(const Engine& engine) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(
      ClipboardTextOf(engine.machine.x, engine.state.separators.decimalSep)));
}

std::optional<Real> ClipboardNumber(const NumberSeparators& separators) {
  const std::optional<QByteArray> text = PasteableClipboardBytes();
  if (!text) return std::nullopt;
  return ParseClipboardNumber(std::string_view(text->constData(), text->size()), separators);
}

bool PasteIntoX(Engine& engine, const NumberSeparators& separators) {
  const std::optional<Real> value = ClipboardNumber(separators);
  if (!value) return false;
  PasteValue(engine, *value);
  return true;
}

}  // namespace numora
