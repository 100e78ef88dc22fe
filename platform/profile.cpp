/*
 * Loads an INI-style file once, in the constructor, as a list of raw byte lines; reads and edits
 * work on that list, and only Save touches the disk again. Lookups take two steps: FindSection
 * gives a range of line indexes and FindKey searches inside it. Lines are decoded only to be
 * compared or returned, so comments and unrecognised lines are saved as they were. A failed read
 * other than a missing file is kept in unreadable_, which makes Save refuse rather than replace
 * that file with an empty profile.
 */
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "base/atomic_file.h"
#include "base/regular_file.h"

namespace numora::platform {
namespace {

// A line as the program reads it: its bytes as UTF-8, without the carriage return of a line
// that ended in one.
QString TextOf(const QByteArray& line) {
  return QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line);
}

// "[name]" gives name; any other line gives a null string.
QString SectionNameOf(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith('[')) return {};
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return {};
  return trimmed.mid(1, close - 1).trimmed();
}

// Blank lines count as comments. Only a leading semicolon does: "x=1 ; note" has the value "1 ;
// note".
bool IsComment(const QString& line) {
  const QString trimmed = line.trimmed();
  return trimmed.isEmpty() || trimmed.startsWith(';');
}

// The key of a "key=value" line, or a null string.
QString KeyOf(const QString& line) {
  if (IsComment(line)) return {};
  const qsizetype equals = line.indexOf('=');
  if (equals < 0) return {};
  return line.left(equals).trimmed();
}

// Expects a line that KeyOf accepted. One pair of quotes is removed after trimming, so quoted
// spaces survive; the size check leaves a lone quote alone.
QString ValueOf(const QString& line) {
  QString value = line.mid(line.indexOf('=') + 1).trimmed();
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
    value = value.mid(1, value.size() - 2);
  }
  return value;
}

bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {
  std::string bytes;
  int error = 0;
  switch (ReadRegularFile(QFile::encodeName(path_).constData(), kMaxProfileBytes, bytes, error)) {
    case FileRead::Done:
      break;
    case FileRead::CannotOpen:
      if (error != ENOENT) unreadable_ = error;  // a missing file is an empty profile
      return;
    case FileRead::NotRegular:
      unreadable_ = EINVAL;
      return;
    case FileRead::TooLarge:
      unreadable_ = EFBIG;
      return;
    case FileRead::ReadFailed:
      // Zero in unreadable_ means no problem, so a failure without an error code must still store
      // something else.
      unreadable_ = error != 0 ? error : EIO;
      return;
  }
  // "a=1\nb=2\n" splits into three parts, the last empty. It is dropped because Save ends each
  // line itself and would otherwise add a blank line every time.
  lines_ = QByteArray::fromStdString(bytes).split('\n');
  if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
}

// Any next header ends the range, so only the first section of a repeated name is found. For
// "[A]", "x=1", "", "[B]", looking up "a" gives header 0 and end 3.
ProfileFile::SectionRange ProfileFile::FindSection(const QString& section) const {
  SectionRange range;
  for (int i = 0; i < lines_.size(); ++i) {
    const QString name = SectionNameOf(TextOf(lines_[i]));
    if (name.isNull()) continue;
    if (range.header >= 0) {
      range.end = i;
      return range;
    }
    if (SameName(name, section)) range.header = i;
  }
  if (range.header >= 0) range.end = static_cast<int>(lines_.size());
  return range;
}

int ProfileFile::FindKey(const SectionRange& range, const QString& key) const {
  if (range.header < 0) return -1;
  for (int i = range.header + 1; i < range.end; ++i) {
    const QString name = KeyOf(TextOf(lines_[i]));
    if (!name.isNull() && SameName(name, key)) return i;
  }
  return -1;
}

QString ProfileFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
  const int line = FindKey(FindSection(section), key);
  return line < 0 ? defaultValue : ValueOf(TextOf(lines_[line]));
}

int ProfileFile::ReadInt(const QString& section, const QString& key, int defaultValue) const {
  const int line = FindKey(FindSection(section), key);
  if (line < 0) return defaultValue;
  const QString value = ValueOf(TextOf(lines_[line]));
  // Takes the leading number: "12px" gives 12. Text without one, or a number too large for int,
  // gives 0; the default is only for a missing key.
  qsizetype end = 0;
  if (end < value.size() && (value[end] == '-' || value[end] == '+')) ++end;
  while (end < value.size() && value[end].isDigit()) ++end;
  bool ok = false;
  const int number = value.left(end).toInt(&ok);
  return ok ? number : 0;
}

bool ProfileFile::HasKey(const QString& section, const QString& key) const {
  return FindKey(FindSection(section), key) >= 0;
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
  const QByteArray line = (key + '=' + value).toUtf8();
  const SectionRange range = FindSection(section);
  if (range.header < 0) {
    if (!lines_.isEmpty() && !lines_.back().trimmed().isEmpty()) lines_.append(QByteArray());
    lines_.append(('[' + section + ']').toUtf8());
    lines_.append(line);
    return;
  }
  const int existing = FindKey(range, key);
  if (existing >= 0) {
    lines_[existing] = line;
    return;
  }
  // After the section's last non-blank line, so a blank line before the next section stays.
  int insertAt = range.end;
  while (insertAt > range.header + 1 && lines_[insertAt - 1].trimmed().isEmpty()) --insertAt;
  // With the header at 0, a key at 1, a blank at 2 and the next header at 3, this inserts at 2.
  lines_.insert(insertAt, line);
}

void ProfileFile::DeleteKey(const QString& section, const QString& key) {
  const int line = FindKey(FindSection(section), key);
  if (line >= 0) lines_.removeAt(line);
}

void ProfileFile::DeleteSection(const QString& section) {
  // Searched again after each erase because the indexes shift; this also removes later sections of
  // the same name.
  for (SectionRange range = FindSection(section); range.header >= 0; range = FindSection(section)) {
    lines_.erase(lines_.begin() + range.header, lines_.begin() + range.end);
  }
}

bool ProfileFile::Save(int& error) const {
  error = unreadable_;
  if (error != 0) return false;
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
    error = errno != 0 ? errno : EACCES;
    return false;
  }
  QByteArray text;
  for (const QByteArray& line : lines_) text += line + '\n';
  return WriteFileAtomically(QFile::encodeName(path_).toStdString(),
                             std::string_view(text.constData(), static_cast<size_t>(text.size())),
                             error);
}

bool ProfileFile::Save() const {
  int error = 0;
  return Save(error);
}

}  // namespace numora::platform
