/*
 * Keeps a settings file in memory as a list of text lines and answers lookups by scanning them
 * afresh each time, so no index can go stale when lines are inserted or removed. Readers and
 * writers alike first find a section's line range, then a key within it. Edits touch only the
 * list; nothing reaches the disk until Save writes all lines back.
 */
#include "platform/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace numora::platform {
namespace {

// "[name]" gives name; any other line gives a null string.
QString SectionNameOf(const QString& line) {
  const QString trimmed = line.trimmed();
  if (!trimmed.startsWith('[')) return {};
  const qsizetype close = trimmed.indexOf(']');
  if (close < 0) return {};
  return trimmed.mid(1, close - 1).trimmed();
}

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

// Splits at the first equals sign, so "a=b=c" yields "b=c". Blanks are trimmed before the quotes
// come off, so blanks inside the quotes survive.
QString ValueOf(const QString& line) {
  QString value = line.mid(line.indexOf('=') + 1).trimmed();
  // The size check keeps a lone quote from counting as both ends.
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
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  const QString text = QString::fromUtf8(file.readAll());
  lines_ = text.split('\n');
  // Text ending in a line end splits into one extra empty piece; keeping it would add a blank line
  // at each load and save.
  if (!lines_.isEmpty() && lines_.back().isEmpty()) lines_.removeLast();
  for (QString& line : lines_) {
    if (line.endsWith('\r')) line.chop(1);
  }
}

// The header of any other section ends the range. With "[A]", "x=1", "", "[B]", section A is [0,
// 3), its trailing blank line included.
ProfileFile::SectionRange ProfileFile::FindSection(const QString& section) const {
  SectionRange range;
  for (int i = 0; i < lines_.size(); ++i) {
    const QString name = SectionNameOf(lines_[i]);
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
  // A missing section is accepted here, so callers can pass FindSection's result on unchecked.
  if (range.header < 0) return -1;
  for (int i = range.header + 1; i < range.end; ++i) {
    const QString name = KeyOf(lines_[i]);
    if (!name.isNull() && SameName(name, key)) return i;
  }
  return -1;
}

QString ProfileFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
  const int line = FindKey(FindSection(section), key);
  return line < 0 ? defaultValue : ValueOf(lines_[line]);
}

int ProfileFile::ReadInt(const QString& section, const QString& key, int defaultValue) const {
  const int line = FindKey(FindSection(section), key);
  if (line < 0) return defaultValue;
  const QString value = ValueOf(lines_[line]);
  qsizetype end = 0;
  if (end < value.size() && (value[end] == '-' || value[end] == '+')) ++end;
  while (end < value.size() && value[end].isDigit()) ++end;
  bool ok = false;
  const int number = value.left(end).toInt(&ok);
  // "12px" gives 12; a bare sign or a number too large for int gives 0, not the default.
  return ok ? number : 0;
}

bool ProfileFile::HasKey(const QString& section, const QString& key) const {
  return FindKey(FindSection(section), key) >= 0;
}

void ProfileFile::WriteString(const QString& section, const QString& key, const QString& value) {
  const QString line = key + '=' + value;
  const SectionRange range = FindSection(section);
  if (range.header < 0) {
    if (!lines_.isEmpty() && !lines_.back().trimmed().isEmpty()) lines_.append(QString());
    lines_.append('[' + section + ']');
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
  // With "[A]", "x=1", "", "[B]", a new key in A goes from 3 back to index 2. In a section without
  // keys it lands right below the header.
  lines_.insert(insertAt, line);
}

void ProfileFile::DeleteKey(const QString& section, const QString& key) {
  const int line = FindKey(FindSection(section), key);
  if (line >= 0) lines_.removeAt(line);
}

void ProfileFile::DeleteSection(const QString& section) {
  // Searches again after each erase, because the indexes have shifted and the name may occur more
  // than once.
  for (SectionRange range = FindSection(section); range.header >= 0; range = FindSection(section)) {
    lines_.erase(lines_.begin() + range.header, lines_.begin() + range.end);
  }
}

bool ProfileFile::Save() const {
  if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  for (const QString& line : lines_) {
    file.write(line.toUtf8());
    file.write("\n");
  }
  // Fails if any write above failed, leaving the old file as it was.
  return file.commit();
}

}  // namespace numora::platform
