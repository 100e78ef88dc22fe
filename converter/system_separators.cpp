/*
 * Answers the separators from one process-wide override while it is set and otherwise asks the
 * system locale on each call.
 */
#include "converter/system_separators.h"

#include <QLocale>

namespace mezura {
namespace {

std::optional<Separators>& Override() {
  static std::optional<Separators> separators;
  return separators;
}

std::string FirstCharacter(const QString& text, const char* fallback) {
  if (text.isEmpty()) return fallback;
  // A character beyond U+FFFF takes two UTF-16 units; cutting the pair apart would give a broken
  // character.
  const int length = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
  return text.left(length).toStdString();
}

}  // namespace

Separators SystemSeparators() {
  if (Override()) return *Override();
  const QLocale locale = QLocale::system();
  return Separators{FirstCharacter(locale.groupSeparator(), ","),
                    FirstCharacter(locale.decimalPoint(), ".")};
}

void OverrideSystemSeparators(std::optional<Separators> separators) {
  Override() = std::move(separators);
}

}  // namespace mezura
