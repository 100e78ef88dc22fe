#include "shell/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "engine/entry.h"

namespace numora {

void CopyX(const Engine& engine) {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(ClipboardTextOf(engine.machine.x, engine.state.decimalSep)));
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
  PasteValue(engine, *value);
  return true;
}

}  // namespace numora
