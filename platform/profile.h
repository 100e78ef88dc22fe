// Profile files: the settings files of both programs, read and written with the semantics
// the programs rely on. Sections in [brackets], "key=value" lines; section and key names
// compare without regard to case; a missing key yields the default given; writing keeps
// every other line (comments and unknown keys included) in its place, byte for byte. Only a
// regular file of at most 64 KiB is read; one that cannot be read is never written over,
// since its lines would be lost. Saving replaces the file atomically, so a failed save
// (a full disk) leaves the old one as it was.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace numora::platform {

// Settings files are a few hundred bytes; anything beyond this is no settings file of ours.
inline constexpr size_t kMaxProfileBytes = 64 * 1024;

class ProfileFile {
 public:
  // Reads the file when it exists; a missing or unreadable file is an empty profile.
  explicit ProfileFile(QString path);

  const QString& path() const { return path_; }

  // The value of the key (blanks around it and one pair of enclosing double quotes
  // removed), or defaultValue when the section or the key is missing.
  QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
  // The value's leading integer (optional sign, then digits); defaultValue when the key is
  // missing, 0 when its value does not start with a number.
  int ReadInt(const QString& section, const QString& key, int defaultValue) const;
  bool HasKey(const QString& section, const QString& key) const;

  // Sets the key, adding the section and the key when they are missing.
  void WriteString(const QString& section, const QString& key, const QString& value);
  void DeleteKey(const QString& section, const QString& key);
  // Removes the section with all its lines.
  void DeleteSection(const QString& section);

  // Why the file was not read (the system's error number: EINVAL for a FIFO, device or
  // folder, EFBIG beyond kMaxProfileBytes), or 0 when it was read or does not exist.
  int Unreadable() const { return unreadable_; }

  // Writes the profile to its file atomically, creating the directory; false on failure, with
  // the system's error number (that of Unreadable() when the file could not be read).
  bool Save(int& error) const;
  bool Save() const;

 private:
  // The line range [header, end) of the first section with this name; header is -1 when
  // there is none.
  struct SectionRange {
    int header = -1;
    int end = -1;
  };
  SectionRange FindSection(const QString& section) const;
  int FindKey(const SectionRange& range, const QString& key) const;

  QString path_;
  QList<QByteArray> lines_;  // the file's bytes, line by line, as they were
  int unreadable_ = 0;
};

}  // namespace numora::platform
