// Profile files: the settings files of both programs, read and written with the semantics
// the programs rely on. Sections in [brackets], "key=value" lines; section and key names
// compare without regard to case; a missing key yields the default given; writing keeps
// every other line (comments and unknown keys included) in its place. Saving writes a
// temporary file and renames it over the old one, so a failed save never destroys it.
#pragma once

#include <QString>
#include <QStringList>

namespace numora::platform {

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

  // Writes the profile to its file atomically, creating the directory; false on failure.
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
  QStringList lines_;
};

}  // namespace numora::platform
