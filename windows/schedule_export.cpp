/*
 * Renders the schedule as text from a snapshot and offers it on the clipboard, where the text is
 * made only on request. CopySchedule hands a ScheduleMimeData to the clipboard; a reader's request
 * reaches retrieveData, which rebuilds the table through RenderSchedule. PendingCopy remembers
 * that object, so later calls can tell whether the clipboard still holds it.
 */
#include "windows/schedule_export.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include "engine/errors.h"

namespace numora {
namespace {

// The copy now on the clipboard; the clipboard owns it and deletes it when replaced.
QPointer<ScheduleMimeData>& PendingCopy() {
  // When the clipboard deletes the object, the QPointer turns null by itself instead of dangling.
  static QPointer<ScheduleMimeData> copy;
  return copy;
}

bool IsText(const QString& mimeType) {
  return mimeType == QLatin1String("text/plain") ||
         mimeType == QLatin1String("text/plain;charset=utf-8");
}

bool IsCsv(const QString& mimeType) {
  return mimeType == QLatin1String(ScheduleMimeData::kCsvFormat) ||
         mimeType == QLatin1String("text/csv");
}

}  // namespace

std::string RenderSchedule(const ScheduleSnapshot& snapshot, ScheduleTextFormat format) {
  try {
    ScheduleTable table;
    if (!BuildSchedule(snapshot.params, table)) return {};
    return BuildScheduleText(format, snapshot.summary, &table, snapshot.group, snapshot.decimal);
  } catch (const MathError&) {
    return {};
  }
}

ScheduleMimeData::ScheduleMimeData(ScheduleSnapshot snapshot) : snapshot_(std::move(snapshot)) {}

QStringList ScheduleMimeData::formats() const {
  return {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8"),
          QString::fromLatin1(kCsvFormat), QStringLiteral("text/csv")};
}

bool ScheduleMimeData::hasFormat(const QString& mimeType) const {
  return IsText(mimeType) || IsCsv(mimeType);
}

QVariant ScheduleMimeData::retrieveData(const QString& mimeType, QMetaType type) const {
  const bool csv = IsCsv(mimeType);
  if (!csv && !IsText(mimeType)) return {};
  const std::string text =
      RenderSchedule(snapshot_, csv ? ScheduleTextFormat::Csv : ScheduleTextFormat::Text);
  const QByteArray bytes = QByteArray::fromStdString(text);
  // A request for a QString gets the decoded text; other types get the UTF-8 bytes.
  if (type.id() == QMetaType::QString) return QString::fromUtf8(bytes);
  return bytes;
}

bool CopySchedule(const ScheduleSnapshot& snapshot) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  auto* data = new ScheduleMimeData(snapshot);
  // The clipboard takes ownership here and deletes the copy it held before, so data must not be
  // deleted by this code.
  clipboard->setMimeData(data);
  PendingCopy() = data;
  return true;
}

bool ScheduleExportPending() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  return PendingCopy() && clipboard && clipboard->mimeData() == PendingCopy().data();
}

void CancelScheduleExport() {
  // Clearing only while the copy is still there leaves content from another program alone.
  if (ScheduleExportPending()) QGuiApplication::clipboard()->clear();
  PendingCopy() = nullptr;
}

}  // namespace numora
